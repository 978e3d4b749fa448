/*
 * Builds every reference-work file of the program folder from the SWORD modules and the optional
 * source files: Nave's Topics and the Matthew Henry commentary come through libsword, while
 * Easton's, Torrey's and Hitchcock's come from the sources folder. Each work's bytes are gathered
 * in memory as an Output list, and the write loop starts only once every source has been read and
 * converted, so a failure before that point leaves the folder untouched. Once written, the data
 * files are read back from disk and checked against the program's fixed lines. A SWMgr subclass
 * opens modules and can swap the commentary's driver.
 */
#include "tools/databuilder/referencebuild.h"

#include <swkey.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "platform/workdir.h"
#include "tools/databuilder/commentary.h"
#include "tools/databuilder/datafiles.h"
#include "tools/databuilder/documents.h"
#include "tools/databuilder/fixedlines.h"
#include "tools/databuilder/names.h"
#include "tools/databuilder/reference.h"

namespace lumen::databuilder {
namespace {

namespace fs = std::filesystem;

// Module names are looked up in libsword; package names appear only in the messages that say how
// to install a missing module.
constexpr const char* kNaveModule = "Nave";
constexpr const char* kNavePackage = "sword-dict-naves";
constexpr const char* kCommentaryModule = "MHCC";
constexpr const char* kCommentaryPackage = "sword-comm-mhcc";

// Debian's sword-comm-mhcc names the driver zCom4 in its conf, but its
// index files have the ten-byte records of zCom; read that way, every entry
// comes out as garbage. A module whose index files fit zCom and not zCom4
// is opened as zCom.
class ModuleManager : public sword::SWMgr {
 public:
  // Both constructors turn SWMgr's own loading off and call load() in the body. A virtual call
  // made inside the base constructor would not reach the createModule override below, so the
  // driver repair would never happen.
  ModuleManager() : sword::SWMgr(nullptr, nullptr, false) { load(); }
  explicit ModuleManager(const fs::path& dir) : sword::SWMgr(dir.c_str(), false, nullptr, false, false) {
    load();
  }

  bool repairedDriver() const { return repaired_; }

 protected:
  // Called by load() for each module section. A zCom4 module whose index sizes fit zCom is created
  // with zCom, and repaired_ records this so it can be reported after a successful build.
  sword::SWModule* createModule(const char* name, const char* driver, sword::ConfigEntMap& section) override {
    if (std::string_view(driver) == "zCom4" && indexFitsZCom(section)) {
      repaired_ = true;
      return sword::SWMgr::createModule(name, "zCom", section);
    }
    return sword::SWMgr::createModule(name, driver, section);
  }

 private:
  // Judges the driver only by the sizes of the OT and NT index files under the module's data path,
  // taking zCom records as ten bytes and zCom4 records as twelve.
  bool indexFitsZCom(sword::ConfigEntMap& section) const {
    auto it = section.find("DataPath");
    // Without a DataPath entry or a library prefix, nothing can be measured, so the module keeps
    // the driver its conf names.
    if (it == section.end() || prefixPath == nullptr) return false;
    std::string data = it->second.c_str();
    // DataPath is relative to the library prefix; a leading "./" is dropped before joining.
    if (data.starts_with("./")) data.erase(0, 2);
    fs::path dir = fs::path(prefixPath) / data;
    int seen = 0;
    for (const char* index : {"ot.bzv", "nt.bzv"}) {
      std::error_code ec;
      auto size = fs::file_size(dir / index, ec);
      // A missing index file is skipped, since a module may hold only one testament; at least one
      // of the two must exist (seen > 0).
      if (ec) continue;
      // A size that is not a multiple of 10, or that a multiple of 12 would also explain, rules
      // out the repair. For example, 1000 bytes fits (1000 % 12 is 4), while 1200 is ambiguous and
      // is refused.
      if (size % 10 != 0 || size % 12 == 0) return false;
      ++seen;
    }
    return seen > 0;
  }

  bool repaired_ = false;
};

// One file to write: its name inside options.out and its complete bytes. An empty string still
// writes the file, which empties that work.
struct Output {
  std::string name;
  std::string bytes;
};

std::vector<ModuleEntry> readNave(sword::SWModule& module) {
  // A key that comes twice ("SIN": the desert and the topic) is two entries.
  std::vector<ModuleEntry> entries;
  // The loop runs from the first key, and popError reports the error set when increment moves past
  // the last key.
  for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
    std::string key = module.getKeyText();
    // Keys that are empty are dropped; duplicate keys are kept in module order.
    if (!key.empty()) entries.push_back({key, module.getRawEntry()});
  }
  return entries;
}

// Each book's entries in verse order, every linked entry once.
std::vector<std::vector<std::string>> readCommentary(sword::SWModule& module, std::vector<std::string>& names) {
  // There is one slot per book, Genesis through Revelation. The names are reset so that every slot
  // starts empty even when the key type check fails.
  std::vector<std::vector<std::string>> books(66);
  names.assign(66, "");
  std::unique_ptr<sword::SWKey> key(module.createKey());
  auto* vk = dynamic_cast<sword::VerseKey*>(key.get());
  if (vk == nullptr) return {};
  // Intros make book and chapter introductions part of the walk, and auto-normalise keeps
  // increment moving across chapter and book ends.
  vk->setIntros(true);
  vk->setAutoNormalize(true);
  std::string previous;
  for (vk->setPosition(sword::TOP); !vk->popError(); vk->increment()) {
    int testament = vk->getTestament();
    int book = vk->getBook();
    // Positions outside the two testaments, or with no book, are skipped; these are the module and
    // testament introductions.
    if (testament < 1 || testament > 2 || book < 1) continue;
    // Old Testament books take slots 0 to 38 and New Testament books follow. For example,
    // testament 2, book 1 (Matthew) maps to slot 39.
    std::size_t index = std::size_t(book - 1) + (testament == 2 ? 39 : 0);
    if (index >= books.size()) continue;
    // The first key seen in a book supplies that book's name for commentaryRtf.
    if (names[index].empty()) names[index] = vk->getBookName();
    module.setKey(vk);
    std::string raw = module.getRawEntry();
    // Only a repeat of the text just read is dropped, because verses linked to one entry return
    // the same raw text one after another.
    if (raw.empty() || raw == previous) continue;
    previous = raw;
    books[index].push_back(std::move(raw));
  }
  return books;
}

// A source file of the folder; nullopt when it is not there.
std::optional<std::string> readSource(const fs::path& path) {
  std::error_code ec;
  // The error_code overload turns a stat failure into absence instead of an exception.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return platform::readFile(path);
}

}  // namespace

// Order matters here. Modules and sources are read and converted first, all files are written
// next, and only then are the fixed lines checked against the written data. Messages about the
// repaired driver and skipped works, and the summary, print only on success.
bool buildReferenceWorks(const ReferenceBuildOptions& options) {
  auto started = std::chrono::steady_clock::now();
  // With swordDir set, modules come from that folder; otherwise SWMgr's default search for the
  // system library applies.
  std::unique_ptr<ModuleManager> mgr =
      options.swordDir ? std::make_unique<ModuleManager>(*options.swordDir) : std::make_unique<ModuleManager>();
  sword::SWModule* nave = mgr->getModule(kNaveModule);
  sword::SWModule* mhcc = mgr->getModule(kCommentaryModule);
  // Both lookups are tested before returning, so a user missing both modules sees both install
  // hints at once.
  if (nave == nullptr || mhcc == nullptr) {
    if (nave == nullptr)
      std::cerr << "tavora-data: SWORD module " << kNaveModule << " not found; install the Debian package "
                << kNavePackage << " (apt-get install " << kNavePackage << ")\n";
    if (mhcc == nullptr)
      std::cerr << "tavora-data: SWORD module " << kCommentaryModule
                << " not found; install the Debian package " << kCommentaryPackage << " (apt-get install "
                << kCommentaryPackage << ")\n";
    return false;
  }

  std::vector<Output> files;
  // built lists the works whose written data is checked against the fixed lines. Nave's is always
  // present, while Easton's and Torrey's join only when their source was read.
  std::vector<Work> built = {Work::Nave};
  std::vector<std::string> skipped;

  // Nave's Topics.
  auto naveSource = readNave(*nave);
  if (naveSource.empty()) {
    std::cerr << "tavora-data: SWORD module " << kNaveModule << " has no entries; reinstall " << kNavePackage
              << "\n";
    return false;
  }
  // Nave's cross references are resolved among Nave's own entries, inside naveEntries.
  auto naves = naveEntries(naveSource);
  files.push_back({"Naves.idx", indexFile(naves)});
  files.push_back({"nave.dat", dataFile(naves)});

  // Easton's and Torrey's from the sources folder.
  std::error_code ec;
  // A missing or unreadable sources folder is treated like three missing source files.
  bool haveSources = fs::is_directory(options.sources, ec);
  std::size_t eastonCount = 0, torreyCount = 0;
  auto easton = haveSources ? readSource(options.sources / "easton-zefania.xml") : std::nullopt;
  if (easton) {
    auto entries = eastonEntries(parseEastonXml(*easton));
    // A file that exists but gives no entries fails the build rather than writing empty data.
    // Nothing has been written at this point.
    if (entries.empty()) {
      std::cerr << "tavora-data: " << (options.sources / "easton-zefania.xml").string()
                << " holds no <item> entries; replace it with the Zefania XML file of Easton's Bible Dictionary\n";
      return false;
    }
    eastonCount = entries.size();
    files.push_back({"Easton.idx", indexFile(entries)});
    files.push_back({"Easton.dat", dataFile(entries)});
    built.push_back(Work::Easton);
  } else {
    // Empty index and data files are still written, so that data left from an earlier build does
    // not survive.
    files.push_back({"Easton.idx", ""});
    files.push_back({"Easton.dat", ""});
    skipped.push_back("Easton's Bible Dictionary (easton-zefania.xml)");
  }
  auto torrey = haveSources ? readSource(options.sources / "torrey-zefania.xml") : std::nullopt;
  if (torrey) {
    auto entries = torreyEntries(parseTorreyXml(*torrey));
    if (entries.empty()) {
      std::cerr << "tavora-data: " << (options.sources / "torrey-zefania.xml").string()
                << " holds no <item> topics; replace it with the Zefania XML file of Torrey's Topical Textbook\n";
      return false;
    }
    torreyCount = entries.size();
    files.push_back({"Torry.idx", indexFile(entries)});
    files.push_back({"Torry.dat", dataFile(entries)});
    built.push_back(Work::Torrey);
  } else {
    files.push_back({"Torry.idx", ""});
    files.push_back({"Torry.dat", ""});
    skipped.push_back("Torrey's Topics (torrey-zefania.xml)");
  }
  auto hitchcock = haveSources ? readSource(options.sources / "hitchcock.csv") : std::nullopt;
  int names = 0;
  if (hitchcock) {
    std::string bytes, error;
    // bibleNamesFile fills bytes, and on failure error; it also sets names to the count reported
    // in the summary.
    if (!bibleNamesFile(*hitchcock, bytes, error, names)) {
      std::cerr << "tavora-data: " << (options.sources / "hitchcock.csv").string() << ": " << error << "\n";
      return false;
    }
    files.push_back({"BNDIC.dat", std::move(bytes)});
  } else {
    files.push_back({"BNDIC.dat", ""});
    skipped.push_back("Hitchcock's Bible Names (hitchcock.csv)");
  }

  // The commentary.
  std::vector<std::string> bookNames;
  auto books = readCommentary(*mhcc, bookNames);
  std::size_t withText = 0;
  for (const auto& b : books) withText += b.empty() ? 0 : 1;
  // Every book must have at least one entry. An empty result from readCommentary fails the size
  // comparison.
  if (books.size() != kCommentaryKeys.size() || withText < kCommentaryKeys.size()) {
    std::cerr << "tavora-data: SWORD module " << kCommentaryModule << " gave commentary on " << withText
              << " of the 66 books; reinstall " << kCommentaryPackage << "\n";
    return false;
  }
  // The file name comes from kCommentaryKeys and the heading from the module's book name, both
  // taken by the same book index.
  for (std::size_t i = 0; i < books.size(); ++i)
    files.push_back({std::string(kCommentaryKeys[i]) + ".rtf", commentaryRtf(bookNames[i], books[i])});

  files.push_back({"Weight.rtf", weightsDocument()});
  files.push_back({"CALENDR.rtf", calendarDocument()});

  // The word dictionary is the user's own file: the example goes in only
  // while nothing has the name.
  bool dictionaryExample = !userHasWordDictionary(options.out);
  if (dictionaryExample) files.push_back({"DICTION.dat", wordDictionaryExample()});

  // writeIfChanged leaves identical files alone, so only changed files count as written. A failure
  // stops the loop, and files written earlier in the loop stay as they are.
  int written = 0;
  for (const Output& file : files) {
    switch (writeIfChanged(options.out / file.name, file.bytes)) {
      case WriteOutcome::Failed:
        std::cerr << "tavora-data: cannot write " << (options.out / file.name) << "\n";
        return false;
      case WriteOutcome::Written:
        ++written;
        break;
      case WriteOutcome::Unchanged:
        break;
    }
  }

  // Every fixed line of the program must find its entry in what was written.
  std::vector<std::string> problems;
  // The check reads the files back from disk rather than using the bytes in memory, so it tests
  // exactly what the program will open.
  for (Work work : built) {
    const char* name = work == Work::Easton ? "Easton.dat" : work == Work::Nave ? "nave.dat" : "Torry.dat";
    auto bytes = platform::readFile(options.out / name);
    // An unreadable file is checked as empty, so its failure shows up as unresolved fixed lines.
    for (auto& p : fixedLineProblems(work, bytes.value_or(""))) problems.push_back(std::string(name) + ": " + p);
  }
  if (!problems.empty()) {
    std::cerr << "tavora-data: fixed lines of the program that do not resolve in the data written:\n";
    for (const auto& p : problems) std::cerr << "  " << p << "\n";
    std::cerr << "Give the entry the headword the program names (kHeadwordSpellings in "
                 "tools/databuilder/fixedlines.h).\n";
    return false;
  }

  if (mgr->repairedDriver())
    std::cout << "tavora-data: " << kCommentaryModule
              << ": its conf names the driver zCom4 but its index files are zCom's; read as zCom\n";
  if (!skipped.empty()) {
    std::cout << "tavora-data: no source for ";
    for (std::size_t i = 0; i < skipped.size(); ++i) std::cout << (i ? ", " : "") << skipped[i];
    std::cout << (haveSources ? " in " : ": there is no folder ") << options.sources.string()
              << ". These works are written empty and find nothing. To supply them, put the files named in "
                 "brackets into that folder (or pass --sources DIR) and run tavora-data again; README.md, "
                 "\"Source texts\", says where they come from.\n";
  }
  // Counts the fixed lines that belong to a built work, which are the ones the check above
  // covered. For example, with Nave's alone, only Nave's fixed lines count.
  std::size_t checked = 0;
  for (const FixedLine& f : kFixedLines)
    for (Work w : built) checked += fixedLineWork(f) == w ? 1 : 0;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::cout << "tavora-data: reference works: " << eastonCount << " Easton's, " << naves.size() << " Nave's, "
            << torreyCount << " Torrey's entries, " << books.size() << " commentary books, " << names
            << " names; " << checked << " fixed lines resolve; " << files.size() << " files (" << written
            << " written, " << files.size() - std::size_t(written) << " unchanged"
            << (dictionaryExample ? "" : ", DICTION.dat kept") << "), " << ms.count() << " ms\n";
  return true;
}

}  // namespace lumen::databuilder

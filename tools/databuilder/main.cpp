// tavora-data: writes the program folder's scripture and Strong's data from
// the SWORD modules of Debian's packages (sword-text-kjv,
// sword-dict-strongs-hebrew, sword-dict-strongs-greek), and the map pictures
// from GMT's coastlines (gmt, gmt-gshhg-high).
//
//   tavora-data --out DIR [--sources DIR] [--docs DIR] [--print-seeks] [--sword-dir DIR]

#include <swkey.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/books.h"
#include "platform/textfile.h"
#include "tools/databuilder/clean.h"
#include "tools/databuilder/datafiles.h"
#include "tools/databuilder/docs.h"
#include "tools/databuilder/maprender.h"
#include "tools/databuilder/psalmtitles.h"
#include "tools/databuilder/referencebuild.h"
#include "tools/databuilder/sound.h"

namespace {

namespace fs = std::filesystem;
namespace db = lumen::databuilder;
using lumen::data::Testament;

// These are the verse counts the KJV versification must give; readBible rejects a module whose Old
// or New Testament yields any other count.
constexpr int kOldVerses = 23145;
constexpr int kNewVerses = 7957;
// These are the highest Strong's numbers kept: readDictionary skips keys above them, and
// dictionaryFile receives them as the last number.
constexpr int kHebrewLast = 8674;
constexpr int kGreekLast = 5795;
// The number of psalms that must yield a superscription; main stops with exit code 1 on any other
// count.
constexpr std::size_t kPsalmsWithTitles = 116;

// A SWORD module's name, paired with the package named in the messages printed when the module is
// missing or unusable.
struct Module {
  const char* name;
  const char* package;
};
constexpr Module kBible{"engKJV2006eb", "sword-text-kjv"};
constexpr Module kHebrew{"StrongsHebrew", "sword-dict-strongs-hebrew"};
constexpr Module kGreek{"StrongsGreek", "sword-dict-strongs-greek"};

// Holds the command-line settings. sources and docs start at the built-in defaults. swordDir stays
// empty unless --sword-dir is given, and then main builds the SWORD manager on that folder.
struct Options {
  fs::path out;
  fs::path sources;
  fs::path docs;
  std::optional<fs::path> swordDir;
  bool printSeeks = false;
};

void usage(std::ostream& to) {
  to << "usage: tavora-data --out DIR [--sources DIR] [--docs DIR] [--print-seeks] [--sword-dir DIR]\n"
        "  --out DIR        the program folder to write the data files into\n"
        "  --sources DIR    folder of source texts no Debian package carries\n"
        "                   (default " LUMEN_DEFAULT_SOURCES_DIR ")\n"
        "  --docs DIR       folder of the program's own documents (kjvpref.rtf,\n"
        "                   help.rtf; default " LUMEN_DEFAULT_DOCS_DIR ")\n"
        "  --print-seeks    print each book's first-line position and the seek\n"
        "                   position for data/books.cpp\n"
        "  --sword-dir DIR  read the SWORD modules from DIR instead of the\n"
        "                   system's SWORD library\n";
}

// nullopt after printing a message: exit code 2.
std::optional<Options> parseArgs(int argc, char** argv) {
  Options options;
  options.sources = LUMEN_DEFAULT_SOURCES_DIR;
  options.docs = LUMEN_DEFAULT_DOCS_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as this option's value by advancing i, so the loop does not read it
    // again as an option. At the end of argv it prints a message and gives nullopt.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::cerr << "tavora-data: " << arg << " needs a value\n";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--out") {
      auto v = value();
      if (!v) return std::nullopt;
      options.out = *v;
    } else if (arg == "--sources") {
      auto v = value();
      if (!v) return std::nullopt;
      options.sources = *v;
    } else if (arg == "--docs") {
      auto v = value();
      if (!v) return std::nullopt;
      options.docs = *v;
    } else if (arg == "--sword-dir") {
      auto v = value();
      if (!v) return std::nullopt;
      options.swordDir = fs::path(*v);
    } else if (arg == "--print-seeks") {
      options.printSeeks = true;
    } else if (arg == "--help" || arg == "-h") {
      // --help prints to standard output and exits 0 at once, before later arguments are looked at
      // and before the check for --out.
      usage(std::cout);
      std::exit(0);
    } else {
      std::cerr << "tavora-data: unknown argument \"" << arg << "\"\n";
      usage(std::cerr);
      return std::nullopt;
    }
  }
  // --out has no default. A repeated option simply overwrites the earlier value.
  if (options.out.empty()) {
    std::cerr << "tavora-data: --out DIR is required\n";
    usage(std::cerr);
    return std::nullopt;
  }
  return options;
}

// Creates the folder and its parents, then checks that the path really is a directory and that the
// process may write to it (access with W_OK). This happens before any module is read, so a bad
// target fails early.
bool prepareOutDir(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    std::cerr << "tavora-data: cannot create the output folder " << dir << ": "
              << (ec ? ec.message() : "a file of that name is in the way") << "\n";
    return false;
  }
  if (::access(dir.c_str(), W_OK) != 0) {
    std::cerr << "tavora-data: the output folder " << dir << " is not writable\n";
    return false;
  }
  return true;
}

// Verse lines per testament, with index 0 Old and 1 New. plain holds the text without Strong's
// numbers and strongs holds the numbered form; both get one line per verse in the same order.
struct Testaments {
  std::vector<std::string> plain[2];
  std::vector<std::string> strongs[2];
};

// Every verse of the KJV versification in canonical order, both forms.
std::optional<Testaments> readBible(sword::SWModule& bible) {
  Testaments t;
  std::unique_ptr<sword::SWKey> key(bible.createKey());
  auto* vk = dynamic_cast<sword::VerseKey*>(key.get());
  if (vk == nullptr) {
    std::cerr << "tavora-data: SWORD module " << kBible.name << " is not a Bible text; reinstall "
              << kBible.package << "\n";
    return std::nullopt;
  }
  // Intros are turned off so that the walk yields only numbered verses.
  vk->setIntros(false);
  vk->setAutoNormalize(true);
  long nonEmpty = 0;
  // Walks from the module's first key until SWORD reports an error past the end. Keys whose
  // testament is outside 1..2 are passed over.
  for (vk->setPosition(sword::TOP); !vk->popError(); vk->increment()) {
    int testament = vk->getTestament();
    int book = vk->getBook();
    if (testament < 1 || testament > 2) continue;
    auto rows = lumen::data::books(testament == 1 ? Testament::Old : Testament::New);
    // A book number beyond our table stops the build instead of writing a line under a wrong
    // prefix.
    if (book < 1 || std::size_t(book) > rows.size()) {
      std::cerr << "tavora-data: " << kBible.name << " has a book our table lacks ("
                << vk->getOSISRef() << ")\n";
      return std::nullopt;
    }
    // The module is pointed at the verse key before its raw entry is read. An empty entry still
    // gets a line, which keeps the counts aligned with the versification.
    bible.setKey(vk);
    std::string raw = bible.getRawEntry();
    if (!raw.empty()) ++nonEmpty;
    std::string verse = db::verseKey(rows[std::size_t(book) - 1].prefix, vk->getChapter(), vk->getVerse());
    std::string plain = db::toPlainCp1252(db::verseText(raw, db::VerseForm::Plain));
    std::string numbered = db::toPlainCp1252(db::verseText(raw, db::VerseForm::Strongs));
    t.plain[testament - 1].push_back(db::verseLine(verse, plain));
    t.strongs[testament - 1].push_back(db::verseLine(verse, numbered));
  }
  // If every entry is empty, the module is installed but carries no text.
  if (nonEmpty == 0) {
    std::cerr << "tavora-data: SWORD module " << kBible.name << " has no text; reinstall "
              << kBible.package << "\n";
    return std::nullopt;
  }
  // For example, exactly 23145 Old and 7957 New lines are needed; one verse too many or too few in
  // either testament fails here.
  if (t.plain[0].size() != kOldVerses || t.plain[1].size() != kNewVerses) {
    std::cerr << "tavora-data: " << kBible.name << " gave " << t.plain[0].size() << " Old and "
              << t.plain[1].size() << " New Testament verses, expected " << kOldVerses << " and "
              << kNewVerses << " (KJV versification)\n";
    return std::nullopt;
  }
  return t;
}

// Every entry of a Strong's dictionary module by number.
std::optional<std::map<int, std::vector<std::string>>> readDictionary(sword::SWModule& module,
                                                                      const Module& info,
                                                                      db::Lexicon lexicon, int last) {
  std::map<int, std::vector<std::string>> entries;
  for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
    const char* keyText = module.getKeyText();
    char* end = nullptr;
    // Keys are read as decimal numbers. A key with no digits, zero, or a number above last (such
    // as one beyond kHebrewLast) is passed over.
    long number = std::strtol(keyText, &end, 10);
    if (end == keyText || number < 1 || number > last) continue;
    if (entries.count(int(number)) != 0) continue;  // the module repeats a key now and then
    // Each number is filled only once, so the first entry under a repeated key is the one kept.
    entries[int(number)] = db::entryFileLines(module.getRawEntry(), lexicon);
  }
  if (entries.empty()) {
    std::cerr << "tavora-data: SWORD module " << info.name << " has no entries; reinstall "
              << info.package << "\n";
    return std::nullopt;
  }
  return entries;
}

// The superscription of every psalm that has one, read psalm by psalm from
// its first verse (reading the whole book at once would carry a psalm's
// title onto the psalms after it that have none).
std::map<int, std::string> readPsalmTitles(sword::SWModule& bible) {
  std::map<int, std::string> titles;
  std::unique_ptr<sword::SWKey> key(bible.createKey());
  auto* vk = dynamic_cast<sword::VerseKey*>(key.get());
  // Without a verse key the map comes back empty, and main then rejects it through the psalm-count
  // check.
  if (vk == nullptr) return titles;
  vk->setIntros(false);
  // Each psalm is addressed by its own "Psalms N:1" key. If that key does not land on chapter N,
  // verse 1, the psalm is skipped. A psalm whose first verse has no superscription gets no map
  // entry.
  for (int psalm = 1; psalm <= 150; ++psalm) {
    vk->setText(("Psalms " + std::to_string(psalm) + ":1").c_str());
    if (vk->popError() || vk->getChapter() != psalm || vk->getVerse() != 1) continue;
    bible.setKey(vk);
    if (auto words = db::psalmSuperscription(bible.getRawEntry())) titles[psalm] = *words;
  }
  return titles;
}

// One output file: its name in the program folder and its complete contents.
struct OutFile {
  std::string name;
  std::string bytes;
};

// For each book row, prints the position of its first line in the verse file and the seek position
// that suggestedSeek derives from it. first must hold one value per row.
void printSeeks(const char* title, std::span<const lumen::data::BookRow> rows,
                const std::vector<long>& first) {
  std::cout << title << "\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::printf("  %2d %-18s first line %8ld  seek %8ld\n", rows[i].number,
                std::string(rows[i].name).c_str(), first[i], db::suggestedSeek(first[i]));
  }
  std::fflush(stdout);
}

}  // namespace

// The steps run in order and the first failure ends the program. Exit code 2 means bad arguments
// and 1 any other failure. 0 comes only after the verse, dictionary and psalm files, the
// documents, the seek check, the reference works and the maps have all gone through.
int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  auto options = parseArgs(argc, argv);
  if (!options) return 2;
  if (!prepareOutDir(options->out)) return 1;

  std::unique_ptr<sword::SWMgr> mgr;
  if (options->swordDir) {
    mgr = std::make_unique<sword::SWMgr>(options->swordDir->c_str(), true, nullptr, false, false);
  } else {
    mgr = std::make_unique<sword::SWMgr>();
  }
  bool missing = false;
  // All three modules are checked before stopping, so one run names every missing package.
  for (const Module& m : {kBible, kHebrew, kGreek}) {
    if (mgr->getModule(m.name) == nullptr) {
      std::cerr << "tavora-data: SWORD module " << m.name << " not found; install the Debian package "
                << m.package << " (apt-get install " << m.package << ")\n";
      missing = true;
    }
  }
  if (missing) return 1;

  // Dereferencing getModule is sound here because the loop above returned on any missing module.
  auto bible = readBible(*mgr->getModule(kBible.name));
  if (!bible) return 1;
  auto hebrew = readDictionary(*mgr->getModule(kHebrew.name), kHebrew, db::Lexicon::Hebrew, kHebrewLast);
  if (!hebrew) return 1;
  auto greek = readDictionary(*mgr->getModule(kGreek.name), kGreek, db::Lexicon::Greek, kGreekLast);
  if (!greek) return 1;

  using lumen::platform::joinLines;
  // The order of files matters: indices 0 and 1 are the plain Old and New Testament files, which
  // are used by index below for nt.asc and the seek check. New files must therefore go after them.
  std::vector<OutFile> files;
  files.push_back({"oldtsmt.asc", joinLines(bible->plain[0])});
  files.push_back({"nwtsmt.asc", joinLines(bible->plain[1])});
  files.push_back({"oldtsms.asc", joinLines(bible->strongs[0])});
  files.push_back({"nwtsmts.asc", joinLines(bible->strongs[1])});
  // nt.asc gets the same bytes as nwtsmt.asc.
  files.push_back({"nt.asc", files[1].bytes});
  files.push_back({"strongheb.asc", db::dictionaryFile(*hebrew, kHebrewLast)});
  files.push_back({"stronggrk.asc", db::dictionaryFile(*greek, kGreekLast)});
  files.push_back({"OT.VRB", ""});  // our text carries no verb-form codes
  files.push_back({"drop.wav", db::dropWav()});  // the click sound
  // The psalms' superscriptions, for the Psalms window's title line.
  auto psalmTitles = readPsalmTitles(*mgr->getModule(kBible.name));
  // Any count other than kPsalmsWithTitles stops the build before PSTITLES.DAT is written.
  if (psalmTitles.size() != kPsalmsWithTitles) {
    std::cerr << "tavora-data: " << kBible.name << " gave " << psalmTitles.size()
              << " psalm superscriptions, expected " << kPsalmsWithTitles << "\n";
    return 1;
  }
  files.push_back({"PSTITLES.DAT", db::psalmTitlesFile(psalmTitles)});

  // written counts only the files whose write outcome was Written. Unchanged ones add to the
  // unchanged figure in the final line.
  int written = 0;
  for (const OutFile& file : files) {
    switch (db::writeIfChanged(options->out / file.name, file.bytes)) {
      case db::WriteOutcome::Failed:
        std::cerr << "tavora-data: cannot write " << (options->out / file.name) << "\n";
        return 1;
      case db::WriteOutcome::Written:
        ++written;
        break;
      case db::WriteOutcome::Unchanged:
        break;
    }
  }

  // The preface and help documents, copied as they are.
  auto docs = db::copyDocs(options->docs, options->out);
  // The documents are copied after the data files, so an error here leaves the data files already
  // written.
  if (!docs.error.empty()) {
    std::cerr << "tavora-data: " << docs.error << "\n";
    return 1;
  }
  std::cout << "tavora-data: " << db::kDocuments.size() << " documents (" << docs.written
            << " written, " << docs.unchanged << " unchanged)\n";

  // The readers scan the plain verse files from each book's seek position.
  auto oldRows = lumen::data::books(Testament::Old);
  auto newRows = lumen::data::books(Testament::New);
  // The first-line positions come from the plain files just built in memory, not from disk.
  // seekProblems then compares them with the book table.
  auto oldFirst = db::bookFirstLines(files[0].bytes, oldRows);
  auto newFirst = db::bookFirstLines(files[1].bytes, newRows);
  // The table is printed before the check, so the suggested seek positions are shown even when the
  // check fails.
  if (options->printSeeks) {
    printSeeks("Old Testament (oldtsmt.asc):", oldRows, oldFirst);
    printSeeks("New Testament (nwtsmt.asc):", newRows, newFirst);
  }
  auto problems = db::seekProblems(oldRows, oldFirst);
  // Problems from both testaments are collected so that one run lists all of them.
  for (auto& p : db::seekProblems(newRows, newFirst)) problems.push_back(std::move(p));
  if (!problems.empty()) {
    std::cerr << "tavora-data: the book table in data/books.cpp does not fit the verse files:\n";
    for (const auto& p : problems) std::cerr << "  " << p << "\n";
    std::cerr << "Put the seek positions that tavora-data --print-seeks shows into data/books.cpp.\n";
    return 1;
  }

  // The reference works: Easton's, Nave's, Torrey's, the commentary, names.
  if (!db::buildReferenceWorks({options->out, options->sources, options->swordDir})) return 1;

  // The map pictures, from GMT's coastlines; without GMT the maps open over
  // a plain background.
  if (db::buildMaps(options->out, std::cout).failed) return 1;

  // The totals in this line cover only the files list. The documents and maps report their own
  // lines above.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::cout << "tavora-data: " << files.size() << " files in " << options->out.string() << " ("
            << written << " written, " << files.size() - std::size_t(written) << " unchanged), "
            << ms.count() << " ms\n";
  return 0;
}

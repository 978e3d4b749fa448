/*
 * Builds one reference entry at a time as a small rich-text document from a data file, and on top
 * of that runs the two dictionary windows' openings, jumps, Back and printing. The by-headword and
 * by-id builders both find a starting point in a mapped data file and pass the rest to writeEntry,
 * which writes the fixed header, the title and the entry's text lines. The openings read hand-off
 * lines and parse each into a DictionaryRef. They choose a data file and an output from its number
 * and prefix and build the entries in order: the first line creates the output and later lines
 * append. The built file is then copied to its print and Back copies.
 */
#include "reference/entryrtf.h"

#include "platform/numbers.h"
#include "platform/textfile.h"
#include "store/handoff.h"

#include <system_error>

namespace lumen::reference {

namespace {

constexpr std::string_view kCrLf = platform::kCrLf;
// A line holding "$$" anywhere both starts an entry and ends the text of the one before it.
constexpr std::string_view kEntryMarker = "$$";

// The text views the bytes passed to lineAt, so it is valid only while those bytes, such as a
// mapped file, stay alive.
struct Line {
  std::string_view text;
  std::size_t next;  // where the following line starts
};

// The line starting at `from`; a line ends at CR LF, LF or CR.
Line lineAt(std::string_view bytes, std::size_t from) {
  // Example: "ab\r\ncd" from 0 finds end 2 and steps next past both CR and LF to 4. A lone CR or
  // LF advances by one. With no terminator the rest is the line and next is the size, which ends
  // callers' loops.
  const std::size_t end = bytes.find_first_of("\r\n", from);
  if (end == std::string_view::npos) return {bytes.substr(from), bytes.size()};
  std::size_t next = end + 1;
  if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
  return {bytes.substr(from, end - from), next};
}

// Only spaces count as blank, and an empty line is blank too; a line holding a tab is kept.
bool isBlank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Every written line ends with CR LF, whatever ending the data file used.
void addLine(std::string& out, std::string_view line) {
  out += line;
  out += kCrLf;
}

// Header lines 1 to 3, the title line, line 5, then the entry text from
// `from` up to the next "$$" line, one "\par " line for each non-blank line.
void writeEntry(std::string& out, std::string_view data, std::size_t from, std::string_view title) {
  addLine(out, kEntryHeader1);
  addLine(out, kEntryHeader2);
  addLine(out, kEntryHeader3);
  addLine(out, entryTitleLine(title));
  addLine(out, kEntryLine5);
  // Blank lines are dropped rather than written as empty paragraphs. The loop stops at the end of
  // the data or at the first line holding "$$", which is left out.
  while (from < data.size()) {
    const Line line = lineAt(data, from);
    if (line.text.find(kEntryMarker) != std::string_view::npos) break;
    if (!isBlank(line.text)) {
      out += "\\par ";
      addLine(out, line.text);
    }
    from = line.next;
  }
}

bool store(const platform::WorkDir& dir, std::string_view file, std::string_view bytes, WriteMode mode) {
  return mode == WriteMode::Create ? platform::writeFile(dir.path(file), bytes)
                                   : platform::appendFile(dir.path(file), bytes);
}

// The error_code overload reports a missing or unreadable file as nullopt instead of throwing.
std::optional<std::uintmax_t> sizeOf(const platform::WorkDir& dir, std::string_view file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(dir.path(file), error);
  if (error) return std::nullopt;
  return size;
}

// Whole number from the leading digits, as the hand-off lines are read.
long leadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > 100'000'000'000L) break;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string entryTitleLine(std::string_view title) {
  std::string line(kTitleIndent, ' ');
  line += "\\ul\\ ";
  line += title;
  line += "\\ulnone\\";
  return line;
}

// The needle wraps the headword in backslashes, and the first match anywhere in the file counts.
// The entry text starts on the line after the match. With an empty dataFile nothing is read, but
// store still runs, so Create truncates the output and Append adds nothing.
EntryBuild buildEntryByHeadword(const platform::WorkDir& dir, std::string_view dataFile,
                                std::string_view headword, std::string_view outputFile, WriteMode mode) {
  std::string out;
  bool found = false;
  if (!dataFile.empty()) {
    platform::MappedFile data(dir.path(dataFile));
    // Returning here comes before store, so the output file keeps whatever it held.
    if (!data.ok()) return EntryBuild::Failed;
    const std::string needle = "\\" + std::string(headword) + "\\";
    const std::size_t at = data.bytes().find(needle);
    if (at != std::string_view::npos) {
      found = true;
      writeEntry(out, data.bytes(), lineAt(data.bytes(), at).next, headword);
      addLine(out, kEntryEnd);
    }
  }
  // Nothing for a headword not found: a lone closing line is no document
  // and a box would show it as text.
  if (!store(dir, outputFile, out, mode)) return EntryBuild::Failed;
  // NotFound still means the output was stored, empty in Create mode.
  return found ? EntryBuild::Written : EntryBuild::NotFound;
}

// The output is truncated first, so every early return below leaves it empty. The title is the
// headword line between backslashes; by headword, the bare headword is the title.
EntryBuild buildEntryById(const platform::WorkDir& dir, std::string_view dataFile, std::string_view marker,
                          std::string_view outputFile, HeadwordRule rule) {
  if (!platform::writeFile(dir.path(outputFile), {})) return EntryBuild::Failed;
  platform::MappedFile data(dir.path(dataFile));
  if (!data.ok()) return EntryBuild::Failed;
  const std::string_view bytes = data.bytes();
  const std::size_t at = bytes.find(marker);
  if (at == std::string_view::npos) return EntryBuild::NotFound;
  const std::size_t headwordStart = lineAt(bytes, at).next;
  if (headwordStart >= bytes.size()) return EntryBuild::Failed;  // no headword line to read
  const Line headword = lineAt(bytes, headwordStart);
  // With Always, an empty headword line still builds an entry whose title is just the two
  // backslashes.
  if (headword.text.empty() && rule == HeadwordRule::WhenPresent) return EntryBuild::NotFound;
  std::string out;
  writeEntry(out, bytes, headword.next, "\\" + std::string(headword.text) + "\\");
  addLine(out, kEntryEnd);
  return platform::writeFile(dir.path(outputFile), out) ? EntryBuild::Written : EntryBuild::Failed;
}

// substr clamps to the line's length, so a short line gives a short number and prefix. Example:
// "05012345 Abraham" gives number "05012345", prefix "05", value 5012345 and headword "Abraham".
// The ninth character is skipped, and a line of nine characters or fewer leaves the headword
// empty.
DictionaryRef parseDictionaryRef(std::string_view line) {
  DictionaryRef ref;
  ref.number = std::string(line.substr(0, 8));
  ref.prefix = std::string(line.substr(0, 2));
  ref.value = leadingNumber(ref.number);
  if (line.size() > 9) ref.headword = std::string(line.substr(9));
  return ref;
}

// The tests run in order. Example: prefix "05" with value 5012345 fails the first test and falls
// in Nave's range. Prefix "03" with value 3000000 is Easton's. A value from 6,000,000 to 7,000,000
// with prefix "05" or "08" fits none.
std::optional<ReferenceWork> tabbedDataWork(const DictionaryRef& ref) {
  if (ref.prefix != "08" && ref.prefix != "05" && ref.value < 5'000'000) return ReferenceWork::Easton;
  if (ref.value > 4'000'000 && ref.value < 6'000'000) return ReferenceWork::Nave;
  if (ref.value > 7'000'000) return ReferenceWork::Torrey;
  return std::nullopt;
}

// The first work in kReferenceWorks whose numberPrefix equals the prefix wins.
std::optional<ReferenceWork> workOfPrefix(std::string_view prefix) {
  for (ReferenceWork work : kReferenceWorks)
    if (prefix == referenceFiles(work).numberPrefix) return work;
  return std::nullopt;
}

// Each work is handled in kReferenceWorks order and its tab is indexed by the work's enum value. A
// missing or empty hand-off file skips the work and leaves its tab unmarked. An empty line or a
// line with no data work returns at once: later works are untouched and the current tab stays
// unmarked. A Failed build or an unknown prefix abandons only the current file. A NotFound entry
// does not stop the loop.
std::array<TabOpening, 3> openTabbedDictionary(const platform::WorkDir& dir) {
  std::array<TabOpening, 3> tabs{};
  for (ReferenceWork work : kReferenceWorks) {
    const ReferenceFiles& files = referenceFiles(work);
    const auto size = sizeOf(dir, files.handOff);
    if (!size || *size == 0) continue;
    const auto lines = store::HandOffFile(dir, files.handOff).lines();
    if (!lines) continue;
    bool failed = false;
    for (std::size_t i = 0; i < lines->size() && !failed; ++i) {
      const std::string& line = (*lines)[i];
      if (line.empty()) return tabs;  // ends the whole opening
      const DictionaryRef ref = parseDictionaryRef(line);
      const auto data = tabbedDataWork(ref);
      if (!data) return tabs;
      const auto output = workOfPrefix(ref.prefix);
      if (!output) {
        failed = true;
        break;
      }
      const EntryBuild built = buildEntryByHeadword(dir, referenceFiles(*data).data, ref.headword,
                                                    referenceFiles(*output).built,
                                                    i == 0 ? WriteMode::Create : WriteMode::Append);
      failed = built == EntryBuild::Failed;
    }
    if (failed) continue;
    TabOpening& tab = tabs[std::size_t(work)];
    tab.marked = true;
    // The tab is marked even when a copy fails. The Back copy is not attempted when the print copy
    // fails.
    tab.ready = dir.copy(files.built, files.print) && dir.copy(files.built, files.back);
  }
  return tabs;
}

// Example: 4,500,000 is Nave's, 7,500,000 is Torrey's, and exactly 4,000,000 gives no caption.
std::string_view twoPaneCaption(long number) {
  if (number < 4'000'000) return "Easton's Bible Dictionary";
  if (number > 7'000'000) return "Torry's Topics";
  if (number > 4'000'000) return "Nave's Topics";
  return {};
}

// The bounds differ from the caption's. 4,000,000 uses Easton's data. Values from 6,000,000 to
// 7,000,000 give an empty name, which buildEntryByHeadword treats as a headword not found.
std::string_view twoPaneDataFile(long number) {
  if (number > 7'000'000) return referenceFiles(ReferenceWork::Torrey).data;
  if (number <= 4'000'000) return referenceFiles(ReferenceWork::Easton).data;
  if (number < 6'000'000) return referenceFiles(ReferenceWork::Nave).data;
  return {};
}

namespace {

// Builds the entries of these hand-off lines one after another into
// "tmp.rtf"; false when it cannot be written.
bool buildTwoPane(const platform::WorkDir& dir, const std::vector<DictionaryRef>& refs, std::string& caption) {
  // The caption ends as the last non-empty caption, so a later line without one keeps an earlier
  // line's caption.
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const DictionaryRef& ref = refs[i];
    if (auto c = twoPaneCaption(ref.value); !c.empty()) caption = c;
    const WriteMode mode = i == 0 ? WriteMode::Create : WriteMode::Append;
    EntryBuild entry = buildEntryByHeadword(dir, twoPaneDataFile(ref.value), ref.headword, kTwoPaneBuilt, mode);
    // A data file that cannot be read finds nothing.
    if (entry == EntryBuild::Failed) entry = buildEntryByHeadword(dir, {}, ref.headword, kTwoPaneBuilt, mode);
    // Only an output that cannot be written reaches here, because the retry without a data file
    // reads nothing.
    if (entry == EntryBuild::Failed) return false;
  }
  return true;
}

// Of lines gathered by one headword, the line of that headword itself: the
// one whose headword every other line's headword holds ("GOD" among
// "ATTRIBUTES OF GOD" and "GODLINESS").
const DictionaryRef* gatheringHeadword(const std::vector<DictionaryRef>& refs) {
  for (const DictionaryRef& candidate : refs) {
    if (candidate.headword.empty()) continue;
    bool heldByAll = true;
    for (const DictionaryRef& other : refs)
      heldByAll = heldByAll && other.headword.find(candidate.headword) != std::string::npos;
    if (heldByAll) return &candidate;
  }
  return nullptr;
}

}  // namespace

// Lines are read up to the first empty one; with no file or an empty first line the outcome stays
// Empty.
TwoPaneOpening openTwoPaneDictionary(const platform::WorkDir& dir) {
  TwoPaneOpening result;
  const auto lines = store::HandOffFile(dir, store::kDocumentRequest).lines();
  if (!lines) return result;
  std::vector<DictionaryRef> refs;
  for (const std::string& line : *lines) {
    if (line.empty()) break;
    refs.push_back(parseDictionaryRef(line));
  }
  if (refs.empty()) return result;
  if (!buildTwoPane(dir, refs, result.tabCaption)) {
    result.outcome = TwoPaneOpening::Outcome::Failed;
    return result;
  }
  // The limit is for requests that gather several entries: a single
  // headword's entry is shown whatever its size. Several entries too large
  // together give way to the entry of the headword that gathered them.
  const auto size = sizeOf(dir, kTwoPaneBuilt);
  // Example: three lines building 40,000 bytes, at or over 32,768, with "GOD" among them, rebuild
  // "tmp.rtf" from the "GOD" line alone in Create mode. If the size cannot be read, no limit
  // applies.
  if (refs.size() > 1 && size && *size >= std::uintmax_t(kTwoPaneLimit)) {
    const DictionaryRef* own = gatheringHeadword(refs);
    if (!own) {
      result.outcome = TwoPaneOpening::Outcome::TooLarge;
      return result;
    }
    // Cleared so that the caption comes only from the rebuilt line.
    result.tabCaption.clear();
    if (!buildTwoPane(dir, {*own}, result.tabCaption)) {
      result.outcome = TwoPaneOpening::Outcome::Failed;
      return result;
    }
  }
  const bool copied = dir.copy(kTwoPaneBuilt, kUpperPrint) && dir.copy(kTwoPaneBuilt, kTwoPaneBack);
  result.outcome = copied ? TwoPaneOpening::Outcome::Ready : TwoPaneOpening::Outcome::Failed;
  return result;
}

// The tab boxes print their own work's copy, while the bottom and lower boxes share "prt2.rtf".
// The return after the switch covers a value outside the enumerators.
std::string_view jumpPrintCopy(JumpBox box) {
  switch (box) {
    case JumpBox::TabEaston: return referenceFiles(ReferenceWork::Easton).print;
    case JumpBox::TabNave: return referenceFiles(ReferenceWork::Nave).print;
    case JumpBox::TabTorrey: return referenceFiles(ReferenceWork::Torrey).print;
    case JumpBox::TwoPaneUpper: return kUpperPrint;
    case JumpBox::TabBottom:
    case JumpBox::TwoPaneLower: return kBottomPrint;
  }
  return kBottomPrint;
}

// Only the three tab boxes change the caption.
std::string_view jumpCaption(JumpBox box) {
  switch (box) {
    case JumpBox::TabEaston: return "Easton's Bible Dictionary";
    case JumpBox::TabNave: return "Nave's Topics";
    case JumpBox::TabTorrey: return "Torrys Topics";
    default: return {};
  }
}

// Characters 2 to 8 are read as n. The ranges overlap: "04500000" gives 4,500,000, which TabEaston
// accepts as Easton's and TabNave as Nave's. The shared boxes take Easton first. Values from
// 6,000,000 to 7,000,000 fit no rule.
std::optional<ReferenceWork> jumpWork(JumpBox box, std::string_view selection) {
  const std::string_view digits = selection.size() > 1 ? selection.substr(1, 7) : std::string_view();
  const auto number = platform::parseNumber(digits);
  if (!number) return std::nullopt;
  const double n = *number;
  const bool easton = n < 5'000'000;
  const bool nave = n > 4'000'000 && n < 6'000'000;
  const bool torrey = n > 7'000'000;
  switch (box) {
    case JumpBox::TabEaston: return easton ? std::optional(ReferenceWork::Easton) : std::nullopt;
    case JumpBox::TabNave: return nave ? std::optional(ReferenceWork::Nave) : std::nullopt;
    case JumpBox::TabTorrey: return torrey ? std::optional(ReferenceWork::Torrey) : std::nullopt;
    case JumpBox::TabBottom:
    case JumpBox::TwoPaneUpper:
    case JumpBox::TwoPaneLower:
      if (easton) return ReferenceWork::Easton;
      if (nave) return ReferenceWork::Nave;
      if (torrey) return ReferenceWork::Torrey;
      return std::nullopt;
  }
  return std::nullopt;
}

// The marker is "$$" plus the selection's first 8 characters. Every box builds into "tmp.rtf", and
// the print copy is written only after an entry is Written.
bool crossReferenceJump(const platform::WorkDir& dir, std::string_view selection, JumpBox box) {
  const auto work = jumpWork(box, selection);
  if (!work) return false;
  const std::string marker = std::string(kEntryMarker) + std::string(selection.substr(0, 8));
  const bool twoPane = box == JumpBox::TwoPaneUpper || box == JumpBox::TwoPaneLower;
  const EntryBuild built = buildEntryById(dir, referenceFiles(*work).data, marker, kTwoPaneBuilt,
                                          twoPane ? HeadwordRule::Always : HeadwordRule::WhenPresent);
  return built == EntryBuild::Written && dir.copy(kTwoPaneBuilt, jumpPrintCopy(box));
}

// All three conditions must hold. `marked` is the tab's TabOpening.marked from the opening.
bool tabbedBack(const platform::WorkDir& dir, ReferenceWork tab, bool marked) {
  const std::string_view back = referenceFiles(tab).back;
  return marked && dir.exists(back) && dir.copy(back, kBottomPrint);
}

// The copy's result is ignored: true whenever the Back copy exists.
bool twoPaneBack(const platform::WorkDir& dir) {
  if (!dir.exists(kTwoPaneBack)) return false;
  dir.copy(kTwoPaneBack, kBottomPrint);
  return true;
}

bool printTabbedTop(const platform::WorkDir& dir, const store::EditorLauncher& editors, int tab) {
  static constexpr std::string_view kSources[3] = {"PRTE.rtf", "PRTN.rtf", "PRTT.rtf"};
  // An index outside 0 to 2 returns false before kSources is indexed.
  if (tab < 0 || tab > 2 || !dir.exists(kSources[tab])) return false;
  return editors.exportToWordProcessor(false, kSources[tab], "PRINT.RTF");
}

bool printTabbedBottom(const platform::WorkDir& dir, const store::EditorLauncher& editors) {
  if (!dir.exists("PRT2.rtf")) return false;
  return editors.startWordProcessor(false, std::string_view("PRT2.rtf"));
}

// The upper and lower boxes differ only in the source; both export to "BIBLE.RTF".
bool printTwoPane(const platform::WorkDir& dir, const store::EditorLauncher& editors, bool upper) {
  const std::string_view source = upper ? "PRT1.rtf" : "PRT2.rtf";
  if (!dir.exists(source)) return false;
  return editors.exportToWordProcessor(false, source, "BIBLE.RTF");
}

}  // namespace lumen::reference

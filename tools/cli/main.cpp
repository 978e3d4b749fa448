// tavora-cli: the readers' chapter display and testament search, and the
// search window's search of one book, from the command line, over the same
// store code and working files, for scripting and measurement. Runs in the
// program folder like the programs themselves.
#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "platform/userfolder.h"
#include "platform/workdir.h"
#include "readers/chapterdisplay.h"
#include "readers/testamentsearch.h"
#include "store/scripturesearch.h"
#include "store/passageextractor.h"
#include "store/versekey.h"
#include "data/topictable.h"
#include "topics/parabledisplay.h"
#include "topics/prophecydisplay.h"
#include "topics/psalmdisplay.h"
#include "topics/topicdisplay.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lumen;

// Printed after every usage error; the search lines describe the two paths that search() chooses
// between by whether --book was given.
constexpr std::string_view kUsage =
    "usage:\n"
    "  tavora-cli chapter OT|NT BOOK CHAPTER [--strongs] [--raw]\n"
    "  tavora-cli search OT|NT WORD [--book NAME] [--case] [--whole] [--strongs] [--raw]\n"
    "  tavora-cli topics OT|NT\n"
    "  tavora-cli topic OT|NT NAME [--raw]\n"
    "  tavora-cli prophecies | psalms | parables\n"
    "  tavora-cli prophecy NAME [--raw]\n"
    "  tavora-cli parable NAME [--raw]\n"
    "BOOK is a book as the reader lists it (\"GENESIS\", \"SONG OF SOLOMON\", \"I JOHN\")\n"
    "or its verse-key prefix (\"Ge\", \"Psalms\", \"M't\"); case does not matter.\n"
    "search without --book is the readers' search of the whole testament; with\n"
    "--book it is the search window's: that book (or \"ALL OTBOOKS\", \"ALL NTBOOKS\"),\n"
    "its stop list and rules, the term exactly as typed, --strongs for the\n"
    "Strong's-numbered text.\n"
    "Text is printed as UTF-8 with plain line ends; --raw prints the file's own bytes.\n";

// Usage errors exit with 2; a book, chapter, topic or file that cannot be found exits with 1
// instead.
int usageError(std::string_view message) {
  std::cerr << "tavora-cli: " << message << "\n" << kUsage;
  return 2;
}

// Case-blind, so "ot" and "Nt" are accepted; any other word gives no value and the caller reports
// a usage error.
std::optional<data::Testament> testamentOf(std::string_view arg) {
  if (platform::equalsNoCase(arg, "OT")) return data::Testament::Old;
  if (platform::equalsNoCase(arg, "NT")) return data::Testament::New;
  return std::nullopt;
}

// Matches either the reader's listed name or the verse-key prefix, case-blind, and returns the
// first row of that testament's table that fits.
const data::BookRow* bookOf(data::Testament t, std::string_view arg) {
  for (const data::BookRow& row : data::books(t))
    if (platform::equalsNoCase(row.name, arg) || platform::equalsNoCase(row.prefix, arg)) return &row;
  return nullptr;
}

// With raw set the bytes go out as they are; otherwise they are read as Windows-1252, each CR LF
// becomes LF, and the result is written as UTF-8.
void print(std::string_view bytes, bool raw) {
  if (raw) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return;
  }
  QString text = platform::fromCp1252(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QByteArray utf8 = text.toUtf8();
  std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stdout);
}

// main sorts the command-line words into these; the command word itself is positional[0], so
// "chapter OT GE 1" gives four positional words.
struct Args {
  std::vector<std::string_view> positional;
  std::vector<std::string_view> flags;
  std::optional<std::string_view> book;  // --book NAME
  bool has(std::string_view f) const {
    for (auto x : flags)
      if (x == f) return true;
    return false;
  }
};

// Checks the testament, then the book, then the chapter number against the book's count, and only
// then reads the chapter through the reader's display.
int chapter(const Args& args) {
  if (args.positional.size() != 4) return usageError("chapter needs OT|NT, BOOK and CHAPTER");
  auto testament = testamentOf(args.positional[1]);
  if (!testament) return usageError("the testament is OT or NT");
  const data::BookRow* book = bookOf(*testament, args.positional[2]);
  if (!book) {
    std::cerr << "tavora-cli: no book \"" << args.positional[2] << "\" in the "
              << (*testament == data::Testament::Old ? "Old" : "New") << " Testament\n";
    return 1;
  }
  // The chapter is passed on to displayChapter as typed, and parsed here only for the range check.
  std::string chapterText(args.positional[3]);
  auto value = store::parseNumber(chapterText);
  // Comparing the value with its long form refuses fractions: "2.5" parses but is no chapter, and
  // "0" or one past book->chapters is out of range.
  if (!value || *value < 1 || *value > book->chapters || *value != long(*value)) {
    std::cerr << "tavora-cli: " << book->name << " has chapters 1 to " << book->chapters
              << "; \"" << chapterText << "\" is not one of them\n";
    return 1;
  }
  platform::WorkDir dir;
  auto shown = readers::displayChapter(dir, readers::readerFor(*testament),
                                       {std::string(book->name), chapterText, args.has("--strongs")});
  // Any status but Shown is a failure carrying the display's message; a Shown result may still
  // carry one, which goes to stderr as a warning while the text prints.
  if (shown.status != readers::ChapterDisplay::Status::Shown) {
    std::cerr << "tavora-cli: " << shown.message << "\n";
    return 1;
  }
  if (!shown.message.empty()) std::cerr << "tavora-cli: " << shown.message << "\n";
  // The heading is printed only in readable form, so --raw output holds the chapter's bytes alone.
  if (!args.has("--raw")) print(shown.heading + "\r\n\r\n", false);
  print(shown.text, args.has("--raw"));
  return 0;
}

// The search window's search of one scope entry.
int searchScope(const Args& args, data::Testament testament) {
  // The loop does not stop at a hit, so when several entries of this testament match, the last one
  // wins; an entry matches by its listed name, such as "ALL OTBOOKS", or, when it has a book, by
  // that book's prefix.
  const store::SearchScope* scope = nullptr;
  for (const store::SearchScope& s : store::searchScopes()) {
    if (s.testament != testament) continue;
    if (platform::equalsNoCase(s.entry, *args.book) ||
        (s.book && platform::equalsNoCase(s.book->prefix, *args.book)))
      scope = &s;
  }
  if (!scope) {
    std::cerr << "tavora-cli: no book \"" << *args.book << "\" in the "
              << (testament == data::Testament::Old ? "Old" : "New") << " Testament\n";
    return 1;
  }
  platform::WorkDir dir;
  const store::ScriptureSearchOptions options{args.has("--case"), args.has("--whole"),
                                              args.has("--strongs")};
  // The term is the third positional word, exactly as typed.
  const store::ScriptureSearch found =
      store::searchScripture(dir, *scope, args.positional[2], options);
  using Outcome = store::ScriptureSearch::Outcome;
  // Notices that end a search without results go to stderr and still exit 0; only a missing source
  // or an unwritable working file is an error.
  switch (found.outcome) {
    case Outcome::NothingEntered:
      std::cerr << store::kNothingEntered << "\n";
      return 0;
    case Outcome::TooCommon:
      std::cerr << store::kTooCommon << "\n";
      return 0;
    case Outcome::NotSearched:
      std::cerr << "(the search passes over \"" << found.term << "\")\n";
      return 0;
    case Outcome::SourceMissing:
      std::cerr << "tavora-cli: the scripture file \"" << found.failedFile
                << "\" is missing or cannot be read\n";
      return 1;
    case Outcome::CannotWrite:
      std::cerr << "tavora-cli: the working file \"" << found.failedFile
                << "\" cannot be written in the program folder\n";
      return 1;
    // For a result too large to hand back as text, the search result file in the program folder is
    // printed instead; if that read fails, only the count is printed.
    case Outcome::TooLarge:
      std::cerr << "(" << store::kLargeResultWordPad << ")\n";
      if (auto text = platform::readFile(dir.path(store::kSearchResultFile))) print(*text, args.has("--raw"));
      // The count goes to stderr, after the text, so stdout holds the verses alone.
      std::cerr << found.total << "\n";
      return 0;
    case Outcome::Shown:
      print(found.text, args.has("--raw"));
      std::cerr << found.total << "\n";
      return 0;
  }
  return 1;
}

// Without --book this is the readers' whole-testament search, whose shown text is read back from
// PRINT.FIL rather than taken from the result.
int search(const Args& args) {
  if (args.positional.size() != 3) return usageError("search needs OT|NT and WORD");
  auto testament = testamentOf(args.positional[1]);
  if (!testament) return usageError("the testament is OT or NT");
  // A book switches to the search window's path before the readers' options are built.
  if (args.book) return searchScope(args, *testament);
  platform::WorkDir dir;
  readers::SearchOptions options{args.has("--case"), args.has("--whole")};
  auto found = readers::searchTestament(dir, *testament, args.positional[2], options);
  using Outcome = readers::TestamentSearch::Outcome;
  switch (found.outcome) {
    case Outcome::SourceMissing:
    case Outcome::CannotWrite:
      std::cerr << "tavora-cli: " << found.message << "\n";
      return 1;
    // Both outcomes mean the word was passed over; the found title still goes out first.
    case Outcome::NoHighlight:
    case Outcome::Skipped:
      std::cerr << found.foundTitle << "\n(the search passes over \"" << found.word << "\")\n";
      return 0;
    case Outcome::TooLarge:
      std::cerr << "(" << readers::kLargeFileMessage << ")\n";
      // After the large-file notice, the same PRINT.FIL read as for Shown follows.
      [[fallthrough]];
    case Outcome::Shown:
      if (auto text = platform::readFile(dir.path("PRINT.FIL"))) print(*text, args.has("--raw"));
      if (!found.foundTitle.empty()) std::cerr << found.foundTitle << "\n";
      return 0;
  }
  return 1;
}

// Every row of a topic table: section, name (with its spaces), start key,
// stop key, separated by tabs.
int topicsTable(const Args& args) {
  // The rows are written as stored, without the Windows-1252 to UTF-8 conversion that print does.
  if (args.positional.size() != 2) return usageError("topics needs OT|NT");
  auto testament = testamentOf(args.positional[1]);
  if (!testament) return usageError("the testament is OT or NT");
  std::string out;
  for (const data::TopicRow& row : data::topics(*testament)) {
    out.append(row.section).append("\t").append(row.name).append("\t");
    out.append(row.startKey).append("\t").append(row.stopKey).append("\n");
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

// One topic as the all-topics list shows it.
int topic(const Args& args) {
  if (args.positional.size() != 3) return usageError("topic needs OT|NT and NAME");
  auto testament = testamentOf(args.positional[1]);
  if (!testament) return usageError("the testament is OT or NT");
  // The name is passed on as typed, spaces and case included, as the error message below tells the
  // user.
  std::string_view name = args.positional[2];
  // Old Testament rows are looked up in the all-topics list with an empty third argument; New
  // Testament rows by name alone.
  const data::TopicRow* row = *testament == data::Testament::Old
                                  ? topics::findOldTestamentRow(name, topics::TopicList::All, {})
                                  : topics::findNewTestamentRow(name);
  if (!row) {
    std::cerr << "tavora-cli: no topic \"" << name << "\" in the "
              << (*testament == data::Testament::Old ? "Old" : "New")
              << " Testament (names are compared exactly, spaces and case included)\n";
    return 1;
  }
  platform::WorkDir dir;
  auto shown = topics::showTopic(dir, *testament, *row, name, topics::TopicList::All);
  // No value means either failure, so the message names both possible causes.
  if (!shown) {
    std::cerr << "tavora-cli: the scripture file \"" << store::verseFile(*testament, false)
              << "\" is missing or cannot be read, or a working file cannot be written\n";
    return 1;
  }
  print(shown->text, args.has("--raw"));
  return 0;
}

// The whole prophecy, psalm or parable table, one row a line, its columns
// separated by tabs (the psalm titles as the Psalms window shows them).
int studyTable(const Args& args) {
  // positional[0] is the command, so any further word is an error; main calls this only for
  // "prophecies", "psalms" or "parables", which is why the last branch builds the psalm table.
  if (args.positional.size() != 1) return usageError(std::string(args.positional[0]) + " takes no arguments");
  const std::string_view what = args.positional[0];
  std::string out;
  // Appends each range's start and stop keys, tab-separated, after the row's own columns, then
  // ends the line; a row with two ranges ends in four key columns.
  auto keys = [&out](const auto& ranges) {
    for (const data::KeyRange& r : ranges) out.append("\t").append(r.start).append("\t").append(r.stop);
    out.append("\n");
  };
  if (what == "prophecies") {
    for (const data::ProphecyRow& row : data::prophecies()) {
      out.append(row.book).append("\t").append(row.name);
      keys(row.ranges);
    }
  } else if (what == "parables") {
    for (const data::ParableRow& row : data::parables()) {
      out.append(row.name);
      keys(row.ranges);
    }
  } else {
    // Only the psalm table needs the working folder, for psalmTitle; the other two are built from
    // the data alone.
    platform::WorkDir dir;
    for (const data::PsalmRow& row : data::psalms()) {
      out.append(std::to_string(row.number)).append("\t").append(row.key).append("\t");
      out.append(row.topic).append("\t").append(topics::psalmTitle(dir, row)).append("\t");
      out.append(row.mark).append("\n");
    }
  }
  // Unlike the topic table, the study tables go through print, so their text is converted from
  // Windows-1252 to UTF-8.
  print(out, false);
  return 0;
}

// Shared failure report for the topic-like commands, exiting with 1 like the other not-found
// errors.
int missingScripture(std::string_view file) {
  std::cerr << "tavora-cli: the scripture file \"" << file
            << "\" is missing or cannot be read, or a working file cannot be written\n";
  return 1;
}

// One prophecy as the window shows it: the prophecy, its fulfilment and the
// further scripture, as kept in "PRINTP.FIL".
int prophecy(const Args& args) {
  if (args.positional.size() != 2) return usageError("prophecy needs NAME");
  const data::ProphecyRow* row = data::findProphecy(args.positional[1]);
  if (!row) {
    std::cerr << "tavora-cli: no prophecy \"" << args.positional[1]
              << "\" (names are compared exactly, spaces and case included)\n";
    return 1;
  }
  platform::WorkDir dir;
  auto shown = topics::showProphecy(dir, *row);
  // The inner quote marks in the argument make the message read "oldtsmt.asc" or "nwtsmt.asc",
  // naming both files in one quoted slot.
  if (shown.status != topics::ProphecyStatus::Shown) return missingScripture("oldtsmt.asc\" or \"nwtsmt.asc");
  // The text is printed from the export file the display writes, not from the returned result.
  auto text = platform::readFile(dir.path(topics::kProphecyExport));
  if (!text) return missingScripture(topics::kProphecyExport);
  print(*text, args.has("--raw"));
  return 0;
}

// One parable: each Gospel's account under its tab's name (--raw: the
// accounts as kept in "PRINT.FIL").
int parable(const Args& args) {
  if (args.positional.size() != 2) return usageError("parable needs NAME");
  const data::ParableRow* row = data::findParable(args.positional[1]);
  if (!row) {
    std::cerr << "tavora-cli: no parable \"" << args.positional[1]
              << "\" (names are compared exactly, spaces and case included)\n";
    return 1;
  }
  platform::WorkDir dir;
  auto shown = topics::showParable(dir, *row);
  // A parable draws only on the New Testament file, so only that one is named.
  if (!shown) return missingScripture("nwtsmt.asc");
  if (args.has("--raw")) {
    // With --raw, a failed read of the print file prints nothing and still exits 0.
    if (auto text = platform::readFile(dir.path(store::kPrintFile))) print(*text, true);
    return 0;
  }
  // Four slots, one per Gospel tab; a Gospel without an account is skipped, so a parable told in
  // two Gospels prints two headed blocks.
  for (std::size_t g = 0; g < 4; ++g) {
    if (!shown->accounts[g]) continue;
    print("[" + std::string(topics::kGospelTabs[g]) + "]\r\n" + *shown->accounts[g], false);
  }
  return 0;
}

}  // namespace

// Sorts the arguments, checks the flags and the command word, enters the program folder and only
// then dispatches, so usage errors never touch the folder.
int main(int argc, char** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // --book always takes the next word as its value, even one starting with "--".
    if (a == "--book") {
      if (i + 1 >= argc) return usageError("--book needs a NAME");
      args.book = argv[++i];
    } else if (a.size() > 2 && a.substr(0, 2) == "--")
      args.flags.push_back(a);
    else
      args.positional.push_back(a);
  }
  // Every flag outside these four is refused, for every command, though each command reads only
  // some of them.
  for (auto f : args.flags)
    if (f != "--strongs" && f != "--case" && f != "--whole" && f != "--raw")
      return usageError("unknown option " + std::string(f));
  if (args.positional.empty()) return usageError("no command");
  // --book is accepted only with search.
  if (args.book && args.positional[0] != "search") return usageError("--book goes with search");
  // Installed, the command works in the user's own program folder.
  const platform::ProgramFolder folder = platform::enterProgramFolder(platform::programDirectory());
  // A folder error ends the run before any command reads a working file.
  if (!folder.error.empty()) {
    std::cerr << "tavora-cli: " << folder.error << "\n";
    return 1;
  }
  if (args.positional[0] == "chapter") return chapter(args);
  if (args.positional[0] == "search") return search(args);
  if (args.positional[0] == "topics") return topicsTable(args);
  if (args.positional[0] == "topic") return topic(args);
  if (args.positional[0] == "prophecies" || args.positional[0] == "psalms" ||
      args.positional[0] == "parables")
    return studyTable(args);
  if (args.positional[0] == "prophecy") return prophecy(args);
  if (args.positional[0] == "parable") return parable(args);
  return usageError("unknown command " + std::string(args.positional[0]));
}

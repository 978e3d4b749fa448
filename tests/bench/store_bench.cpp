// Speed of the readers' chapter display and testament search, the search
// window's search of a scope entry, and of the topic display and topic file
// generator, over the shipped verse files. Run from the build tree with LUMEN_APP_DIR set to the
// program folder (ctest does), or pass --app DIR.
#include "readers/chapterdisplay.h"
#include "readers/testamentsearch.h"
#include "store/scripturesearch.h"
#include "topics/topicdisplay.h"
#include "topics/topicfilegenerator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace lumen;

// Set in main before any benchmark runs: gApp from --app or LUMEN_APP_DIR, gWork as the temporary
// working folder.
fs::path gApp;
fs::path gWork;

// A function-local static is built on first use, which comes after main has set gWork. An object
// at namespace scope would be built before main, with an empty path.
const platform::WorkDir& work() {
  static platform::WorkDir dir(gWork);
  return dir;
}

void chapter(benchmark::State& state, data::Testament t, std::string book, std::string number,
             bool strongs) {
  const auto& reader = readers::readerFor(t);
  for (auto _ : state) {
    auto shown = readers::displayChapter(work(), reader, {book, number, strongs});
    // A missing chapter, or text under 100 bytes, ends the loop at the first pass, so no time is
    // reported for a failing display.
    if (shown.status != readers::ChapterDisplay::Status::Shown || shown.text.size() < 100) {
      state.SkipWithError("chapter not shown");
      break;
    }
    benchmark::DoNotOptimize(shown.text.data());
  }
}

void search(benchmark::State& state, data::Testament t, std::string word) {
  for (auto _ : state) {
    // Default options; the pass fails when the word is found nowhere in the testament.
    auto found = readers::searchTestament(work(), t, word, {});
    if (found.count == 0) {
      state.SkipWithError("nothing found");
      break;
    }
    benchmark::DoNotOptimize(found.count);
  }
}

using data::Testament;
BENCHMARK_CAPTURE(chapter, Genesis1, Testament::Old, "GENESIS", "1", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chapter, Genesis1Strongs, Testament::Old, "GENESIS", "1", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chapter, Psalm119, Testament::Old, "PSALMS", "119", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chapter, Psalm119Strongs, Testament::Old, "PSALMS", "119", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chapter, Revelation22, Testament::New, "REVELATION", "22", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chapter, Revelation22Strongs, Testament::New, "REVELATION", "22", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, LoveOldTestament, Testament::Old, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, LoveNewTestament, Testament::New, "love")->Unit(benchmark::kMillisecond);

// The search window's search of one scope entry: the book copy through
// "BKS.TMP", "DUM2.TMP" and "PRINT.FIL" included.
void scopeSearch(benchmark::State& state, std::string entry, std::string term, bool strongs) {
  // findScope gives null for an entry it does not know. Each pass then makes no search, and a
  // default ScriptureSearch goes to the check below.
  const store::SearchScope* scope = store::findScope(entry);
  for (auto _ : state) {
    auto found = scope ? store::searchScripture(work(), *scope, term, {.strongs = strongs})
                       : store::ScriptureSearch{};
    // A pass counts only when lines were found and printCopied is set, so the timing covers the
    // file chain named above.
    if (found.count == 0 || !found.printCopied) {
      state.SkipWithError("nothing found");
      break;
    }
    benchmark::DoNotOptimize(found.count);
  }
}

BENCHMARK_CAPTURE(scopeSearch, LoveAllOtBooks, "ALL OTBOOKS", "love", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scopeSearch, LovePsalms, "PSALMS", "love", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scopeSearch, LoveAllNtBooksStrongs, "ALL NTBOOKS", "love", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scopeSearch, LoveRevelation, "REVELATION", "love", false)->Unit(benchmark::kMillisecond);

void topic(benchmark::State& state, Testament t, std::string name, topics::TopicList list,
           std::string book) {
  // Old Testament rows are found by name within a list and book; New Testament rows by name alone.
  // A null row ends the run on its first pass.
  const data::TopicRow* row = t == Testament::Old
                                  ? topics::findOldTestamentRow(name, list, book)
                                  : topics::findNewTestamentRow(name);
  for (auto _ : state) {
    auto shown = row ? topics::showTopic(work(), t, *row, name, list) : std::nullopt;
    if (!shown) {
      state.SkipWithError("topic not shown");
      break;
    }
    benchmark::DoNotOptimize(shown->text.data());
  }
}

// Generate over the whole Old Testament list: every topic shown as a click
// shows it, gathered into "PRTALL.TXT".
void generateAll(benchmark::State& state) {
  // The rows are fetched once, outside the timing. generate gets the title, the row count and a
  // callback that shows row i from the All list; a false return ends the run.
  auto rows = data::topics(Testament::Old);
  topics::TopicFileGenerator generator(work());
  for (auto _ : state) {
    bool ok = generator.generate(topics::kOldTestamentTitle, rows.size(), [&](std::size_t i) {
      topics::showTopic(work(), Testament::Old, rows[i], rows[i].name, topics::TopicList::All);
    });
    if (!ok) {
      state.SkipWithError("PRTALL.TXT not written");
      break;
    }
  }
}

BENCHMARK_CAPTURE(topic, JacobWrestles, Testament::Old, "Jacob wrestles with the Lord",
                  topics::TopicList::Book, "Genesis")->Unit(benchmark::kMicrosecond);
// With the All list no book is given.
BENCHMARK_CAPTURE(topic, MalachiFromAllTopics, Testament::Old, "The coming day of the Lord",
                  topics::TopicList::All, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(topic, Psalm119Title, Testament::Old, "Thy Judgement,mercies and words",
                  topics::TopicList::All, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(topic, RevelationLast, Testament::New, "Behold, I come quickly",
                  topics::TopicList::All, "")->Unit(benchmark::kMicrosecond);
BENCHMARK(generateAll)->Unit(benchmark::kMillisecond);

}  // namespace

// --app and its value are taken out here; every other argument, argv[0] included, goes on to the
// benchmark library.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--app" && i + 1 < argc) {
      gApp = argv[++i];
      continue;
    }
    rest.push_back(argv[i]);
  }
  // A folder given on the command line wins over LUMEN_APP_DIR.
  if (gApp.empty() && std::getenv("LUMEN_APP_DIR")) gApp = std::getenv("LUMEN_APP_DIR");
  // The presence of oldtsmt.asc is the test for a usable program folder; without it the run exits
  // with 1 before any benchmark.
  if (gApp.empty() || !fs::exists(gApp / "oldtsmt.asc")) {
    std::cerr << "store_bench: no verse files; build the data and pass --app DIR\n";
    return 1;
  }
  // A working folder of its own, with the verse files linked in.
  gWork = fs::temp_directory_path() / ("lumen-bench-" + std::to_string(::getpid()));
  fs::create_directories(gWork);
  for (const char* name : {"oldtsmt.asc", "nwtsmt.asc", "oldtsms.asc", "nwtsmts.asc"})
    fs::create_symlink(fs::absolute(gApp / name), gWork / name);
  // benchmark::Initialize may take its own flags out of the array and lower the count, so it needs
  // a count of its own.
  int n = int(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // remove_all deletes the links without following them, so the verse files in the program folder
  // stay.
  fs::remove_all(gWork);
  return 0;
}

#include "readers/readerprofile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lumen::readers {
namespace {

// The tables of one reader must agree with each other: the highlight's runs
// name the tool-strip buttons in strip order, the commentary menus hold each
// book of the testament once, and the chapter list at load reaches the limit.
TEST(ReaderProfile, TablesAgree) {
  for (const ReaderProfile* p : {&oldTestamentReader(), &newTestamentReader()}) {
    SCOPED_TRACE(std::string(p->windowName));
    std::vector<std::string_view> strip, runs;
    for (const ToolButton& b : p->toolStrip) strip.push_back(b.name);
    for (const shell::StripRun& run : p->stripRuns) runs.insert(runs.end(), run.begin(), run.end());
    EXPECT_EQ(strip, runs);

    std::set<std::string_view> keys;
    std::size_t books = 0;
    for (const CommentaryGroup& g : p->commentary)
      for (const CommentaryBook& b : g.books) {
        keys.insert(b.key);
        ++books;
      }
    EXPECT_EQ(books, data::books(p->testament).size());
    EXPECT_EQ(keys.size(), books);

    EXPECT_EQ(p->firstChapterList, p->chapterLimit - 1);
    EXPECT_NE(p->fillButton, p->displayButton);
    // No control name is used twice in one window.
    std::set<std::string_view> names{p->fillButton, p->displayButton};
    for (const WindowButton& b : p->sideButtons) EXPECT_TRUE(names.insert(b.name).second) << b.name;
    for (const ToolButton& b : p->toolStrip) EXPECT_TRUE(names.insert(b.name).second) << b.name;
    EXPECT_EQ(&readerFor(p->testament), p);
  }
}

}  // namespace
}  // namespace lumen::readers

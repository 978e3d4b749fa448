// The document window's rules and the names and word look-ups without a
// window: document requests, the commentary keys, the print copy, Find, the
// look-up keys, the ten-line boxes and the forty-match limit, help texts
// and "Add Words".
#include "reference/commentary.h"
#include "reference/wordlookup.h"

#include "data/books.h"
#include "readers/readerprofile.h"
#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <set>

namespace lumen::reference {
namespace {

// ---------------------------------------------------------------------------
// Documents

TEST(DocumentRequest, FirstLineNamesFileAndCaption) {
  struct Case {
    std::string_view line;
    std::string file, caption;
  };
  const Case cases[] = {
      {"GEMHC", "GEMHC.rtf", "Matthew Henry Commentary"},
      {"JUDEMHC", "JUDEMHC.rtf", "Matthew Henry Commentary"},
      {"1SAMHC", "1SAMHC.rtf", "Matthew Henry Commentary"},
      {"Weight", "Weight.rtf", "Weights and Measurements"},
      {"CALENDR", "CALENDR.rtf", "Jewish Calendar"},
      {"bndic", "bndic.dat", "Hitchcocks Bible Names"},
      // Only the exact words choose the other captions.
      {"weight", "weight.rtf", "Matthew Henry Commentary"},
      {"BNDIC", "BNDIC.rtf", "Matthew Henry Commentary"},
      {"", "", "Matthew Henry Commentary"},
      // Never a path outside the working directory.
      {"..\\GEMHC", "", "Matthew Henry Commentary"},
      {"../etc/passwd", "", "Matthew Henry Commentary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    EXPECT_EQ(documentFor(c.line), (DocumentChoice{c.file, c.caption}));
  }
}

TEST(DocumentRequest, ReadsOnlyTheFirstLineOfTheHandOffFile) {
  test::TempDir dir;
  platform::WorkDir work(dir.path());
  EXPECT_EQ(requestedDocument(work).file, "");  // no request yet
  dir.write("selecto.dat", "CALENDR\r\nGEMHC\r\n");
  EXPECT_EQ(requestedDocument(work), (DocumentChoice{"CALENDR.rtf", "Jewish Calendar"}));
  dir.write("selecto.dat", "\r\nGEMHC\r\n");
  EXPECT_EQ(requestedDocument(work).file, "");
}

TEST(CommentaryBooks, ListNamesAreTheBookTableAndKeysAreTheReadersMenus) {
  auto books = commentaryBooks();
  ASSERT_EQ(books.size(), 66u);
  std::size_t i = 0;
  for (auto testament : {data::Testament::Old, data::Testament::New})
    for (const data::BookRow& row : data::books(testament)) EXPECT_EQ(books[i++].name, row.name);

  // Every key that a reader's menu hands over is a key of the list, each
  // book once, so that both ways reach the same file.
  std::set<std::string_view> listKeys, menuKeys;
  for (const CommentaryBook& b : books) listKeys.insert(b.key);
  EXPECT_EQ(listKeys.size(), 66u);
  for (const auto* profile : {&readers::oldTestamentReader(), &readers::newTestamentReader()})
    for (const auto& group : profile->commentary)
      for (const auto& book : group.books) menuKeys.insert(book.key);
  EXPECT_EQ(menuKeys, listKeys);

  EXPECT_EQ(commentaryKey("1SAMUEL"), "1SAMHC");
  EXPECT_EQ(commentaryKey("2KINGS"), "2KIMHC");
  EXPECT_EQ(commentaryKey("1CHRONICLES"), "1CHMHC");
  EXPECT_EQ(commentaryKey("JUDE"), "JUDEMHC");
  EXPECT_EQ(commentaryKey("THE ACTS"), "ACMHC");
  EXPECT_EQ(commentaryKey("III JOHN"), "3JOMHC");
  EXPECT_EQ(commentaryKey("Genesis"), std::nullopt);
}

TEST(DocumentRequest, PrintCopyOnlyOfADocumentThatWasRead) {
  test::TempDir dir;
  platform::WorkDir work(dir.path());
  dir.write("GEMHC.rtf", "{\\rtf1 Genesis}");
  EXPECT_TRUE(keepForPrinting(work, "gemhc.rtf"));
  EXPECT_EQ(dir.read("DICPRT.rtf"), "{\\rtf1 Genesis}");
  // A missing document leaves the earlier copy as it was.
  EXPECT_FALSE(keepForPrinting(work, "EXMHC.rtf"));
  EXPECT_FALSE(keepForPrinting(work, ""));
  EXPECT_EQ(dir.read("DICPRT.rtf"), "{\\rtf1 Genesis}");
}

// ---------------------------------------------------------------------------
// Find

TEST(DocumentFind, PatternAndHits) {
  EXPECT_EQ(findPattern("  grace ", false), QString("grace"));
  EXPECT_EQ(findPattern("grace", true), QString(" grace "));
  EXPECT_EQ(findPattern("", false), std::nullopt);
  EXPECT_EQ(findPattern(" ", true), std::nullopt);

  const QString text = "Grace and grace; graceful grace here.";
  struct Case {
    QString pattern;
    qsizetype from;
    bool exact, whole;
    std::optional<FindHit> hit;
  };
  const Case cases[] = {
      {"grace", 0, false, false, FindHit{0, 0, 5}},
      {"grace", 0, true, false, FindHit{10, 10, 5}},
      {"grace", 2, false, false, FindHit{10, 10, 5}},
      // The whole word: found with its spaces, selected without them.
      {" grace ", 0, false, true, FindHit{25, 26, 5}},
      {" GRACE ", 0, true, true, std::nullopt},
      {"mercy", 0, false, false, std::nullopt},
      {"grace", 33, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern.toStdString() + " from " + std::to_string(c.from));
    EXPECT_EQ(findHit(text, c.pattern, c.from, c.exact, c.whole), c.hit);
  }
  // Next occurrence: two characters past the last hit's start.
  auto first = findHit(text, "grace", 0, false, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(findHit(text, "grace", first->found + 2, false, false)->found, 10);
  // A hit two characters on is still found after one character on.
  EXPECT_EQ(findHit("aaaa", "aa", 0 + 2, false, false)->found, 2);
}

// ---------------------------------------------------------------------------
// Names and words

TEST(WordLookup, Keys) {
  struct Case {
    std::string_view word;
    std::string names, words;
  };
  const Case cases[] = {
      {"aaron,", "Aaron", "aaron"},
      {"Abba", "Abba", "Abba"},
      {"abel.", "Abel", "abel"},
      // Each mark still in the rest takes one character from its end.
      {"ab.,", "Ab", "ab"},
      {"abc,.", "Abc,", "abc,"},
      {"a,b", "A,", "a,"},
      {"x", "X", "x"},
      {"\xe9lan;", "\xc9lan", "\xe9lan"},  // é -> É in the code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    EXPECT_EQ(lookupKey(c.word, WordList::Names), c.names);
    EXPECT_EQ(lookupKey(c.word, WordList::Words), c.words);
  }
}

TEST(WordLookup, MatchingRules) {
  // Names: anywhere in the line, exact case. Words: at the line's start,
  // any case.
  EXPECT_TRUE(lineMatches("Aaron - a teacher", "Aaron", WordList::Names));
  EXPECT_TRUE(lineMatches("Abiel - God my father; see Aaron", "Aaron", WordList::Names));
  EXPECT_FALSE(lineMatches("aaron - a teacher", "Aaron", WordList::Names));
  EXPECT_TRUE(lineMatches("ABIDE - to stay", "abide", WordList::Words));
  EXPECT_TRUE(lineMatches("Abide - to stay", "ABI", WordList::Words));
  EXPECT_FALSE(lineMatches("Wist - knew; to abide", "abide", WordList::Words));
  EXPECT_FALSE(lineMatches("Ab", "Abide", WordList::Words));
}

std::string linesWith(std::string_view word, int count) {
  std::string text = "Other - not this one\r\n";
  for (int i = 1; i <= count; ++i) text += std::string(word) + " - meaning " + std::to_string(i) + "\r\n";
  return text + "Last - nor this\r\n";
}

TEST(WordLookup, TenLineBoxesAndTheFortyMatchLimit) {
  struct Case {
    int matches;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {1, {"Name search"}},
      {10, {"Name search"}},
      {11, {"Name search", "Name search ..continued"}},
      {20, {"Name search", "Name search ..continued"}},
      {21, {"Name search", "Name search ..continued", "Name search ..continued"}},
      {40, {"Name search", "Name search ..continued", "Name search ..continued", "Name search ..continued"}},
      {41, {"Select Display all"}},
      {0, {"NOT FOUND!"}},
  };
  test::TempDir dir;
  platform::WorkDir work(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matches);
    dir.write("BNDIC.dat", linesWith("Jonah", c.matches));
    const auto notices = lookUp(work, WordList::Names, "jonah");
    std::vector<std::string> titles;
    for (const Notice& n : notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles);
    if (c.matches > 40) {
      EXPECT_EQ(notices[0], (Notice{" Over 40 occurrences!", "Select Display all", NoticeIcon::Exclamation}));
    } else if (c.matches == 0) {
      EXPECT_EQ(notices[0], (Notice{" Not in Dictionary!", "NOT FOUND!", NoticeIcon::Exclamation}));
    } else {
      // The matches in file order, ten to a box, each line with a line feed.
      std::string all;
      for (const Notice& n : notices) {
        EXPECT_EQ(n.icon, NoticeIcon::Information);
        const auto lines = std::count(n.text.begin(), n.text.end(), '\n');
        EXPECT_LE(lines, 10);
        all += n.text;
      }
      EXPECT_EQ(all, [&] {
        std::string want;
        for (int i = 1; i <= c.matches; ++i) want += "Jonah - meaning " + std::to_string(i) + "\n";
        return want;
      }());
    }
  }
  // Words: the same limit under their own titles.
  dir.write("DICTION.dat", linesWith("Wist", 11));
  auto words = lookUp(work, WordList::Words, "wist");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].title, "Dictionary search");
  EXPECT_EQ(words[1].title, "Dictionary search ..cont.");
  EXPECT_EQ(words[1].text, "Wist - meaning 11\n");
  dir.write("DICTION.dat", linesWith("Wist", 41));
  EXPECT_EQ(lookUp(work, WordList::Words, "Wist").at(0),
            (Notice{" Over 40 occurrences!", "Be specific!", NoticeIcon::Exclamation}));
  // A window that names the over-forty title differently.
  EXPECT_EQ(lookUp(work, WordList::Words, "Wist", {"Be more Specific!"}).at(0).title, "Be more Specific!");
}

TEST(WordLookup, HighlightMessagesAndMissingFiles) {
  test::TempDir dir;
  platform::WorkDir work(dir.path());
  EXPECT_EQ(lookUp(work, WordList::Names, ""),
            (std::vector<Notice>{{"You didn't HIGHLIGHT a NAME in text area!", "Try Again",
                                  NoticeIcon::Exclamation}}));
  EXPECT_EQ(lookUp(work, WordList::Words, ""),
            (std::vector<Notice>{{"You didn't HIGHLIGHT a Word in text area!", "Try Again",
                                  NoticeIcon::Exclamation}}));
  EXPECT_EQ(lookUp(work, WordList::Words, " ").at(0).text, " Nothing was HIGHLIGHTED!");
  // No file: the look-up ends without a message.
  EXPECT_TRUE(lookUp(work, WordList::Names, "Aaron").empty());
  EXPECT_TRUE(lookUp(work, WordList::Words, "abide").empty());
  // Lines ended by line feeds only (an editor of this host) count the same.
  dir.write("diction.dat", "abide - to stay\nAbideth - stays\nWist - knew");
  EXPECT_EQ(lookUp(work, WordList::Words, "ABIDE,").at(0).text, "abide - to stay\nAbideth - stays\n");
}

// The word dictionary as the user's editor saved it: UTF-8 is read as UTF-8,
// anything else as Windows-1252; the names file is the program's own and
// always Windows-1252.
TEST(WordLookup, TheUsersDictionaryInEitherEncoding) {
  test::TempDir dir;
  platform::WorkDir work(dir.path());
  const std::string cafe1252 = "caf\xE9";  // what the reader's selection gives
  for (const char* saved : {"caf\xC3\xA9 - a coffee house\n\xE2\x80\x9Cna\xC3\xAFve\xE2\x80\x9D - simple\n",
                            "caf\xE9 - a coffee house\r\n\x93na\xEFve\x94 - simple\r\n"}) {
    SCOPED_TRACE(saved);
    dir.write("DICTION.dat", saved);
    EXPECT_EQ(lookUp(work, WordList::Words, cafe1252).at(0).text, "caf\xE9 - a coffee house\n");
    EXPECT_EQ(lookUp(work, WordList::Words, "\x93NA\xCFVE").at(0).text, "\x93na\xEFve\x94 - simple\n");
  }
  dir.write("BNDIC.dat", "Zo\xC3\xA9 - UTF-8 bytes stay bytes\r\n");
  EXPECT_EQ(lookUp(work, WordList::Names, "Zo\xC3\xA9").at(0).text, "Zo\xC3\xA9 - UTF-8 bytes stay bytes\n");
}

TEST(WordLookup, HelpTexts) {
  EXPECT_EQ(helpNotice(WordList::Names),
            (Notice{"DISPLAY ALL THE NAMES\n(1) Click Display all\n \nDISPLAYING A NAME\n"
                    "(1) Highlight by dragging the mouse over a name\n   in the textbox.\n(2) Click Display name",
                    "Help display Bible Names Dictionary", NoticeIcon::Information}));
  EXPECT_EQ(helpNotice(WordList::Words),
            (Notice{"ADDING A WORD TO THE DICTIONARY\n(1) Click Add words \n"
                    "(2) On a new line add the word starting in column 1 and then text\n"
                    "(3) IMPORTANT max. one line for word and text. Add spaces between words for proper display.\n"
                    "DISPLAYING A WORD\n(1) Highlight by dragging the mouse over a word\n"
                    "     (or part of a word) in the textbox.\n(2) Click Display",
                    "Help Dictionary", NoticeIcon::Information}));
}

TEST(WordLookup, AddWordsNeverTouchesTheUsersLines) {
  const platform::ProgramCommand notepad{"notepad.exe", {"diction.dat"}, platform::kShowActivated};
  {
    // The user's file, in any case and without a last line end, is left
    // byte for byte, and no twin of another case is made beside it.
    test::TempDir dir;
    platform::WorkDir work(dir.path());
    const std::string mine = "Selah - a pause\r\nabide - to stay\r\nmy own last line";
    dir.write("diction.DAT", mine);
    test::RecordingProgramStarter programs;
    EXPECT_TRUE(addWords(work, programs));
    EXPECT_EQ(dir.read("diction.DAT"), mine);
    EXPECT_FALSE(dir.has("DICTION.dat"));
    ASSERT_EQ(programs.commands.size(), 1u);
    EXPECT_EQ(programs.commands[0], notepad);
    EXPECT_EQ(programs.commands[0].commandLine(), "notepad.exe diction.dat");
  }
  {
    // No file yet: an empty one under the shipped name, for the editor.
    test::TempDir dir;
    platform::WorkDir work(dir.path());
    test::RecordingProgramStarter programs(false);
    EXPECT_FALSE(addWords(work, programs));
    EXPECT_TRUE(dir.has("DICTION.dat"));
    EXPECT_EQ(dir.read("DICTION.dat"), "");
  }
}

}  // namespace
}  // namespace lumen::reference

// The documents the program ships ("kjvpref.rtf", "help.rtf"): 8-bit files
// with CR LF line ends that the reader shows whole, their copy into the
// program folder, and the copies the data builder made there.
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>

#include "platform/textfile.h"
#include "shell/richtext/rtfreader.h"
#include "tests/support/tempdir.h"
#include "tools/databuilder/docs.h"

namespace lumen {
namespace {

namespace fs = std::filesystem;
namespace db = databuilder;

// The source folder of the shipped documents, taken from the LUMEN_DOCS_DIR macro, so these checks
// read the documents as kept and not the copies made from them.
const fs::path kDocsDir = LUMEN_DOCS_DIR;

// A file that cannot be read is reported with its full path as a non-fatal failure and yields an
// empty string, so the caller's own checks fail one by one instead of the test stopping.
std::string source(std::string_view name) {
  auto bytes = platform::readFile(kDocsDir / name);
  EXPECT_TRUE(bytes) << (kDocsDir / name);
  return bytes.value_or("");
}

// True when the bytes hold a UTF-8 sequence of two or more bytes.
bool looksLikeUtf8(std::string_view bytes) {
  // The loop stops one byte short of the end because it looks at pairs, so empty or one-byte input
  // gives false. Lead bytes 0xC0 and 0xC1 are left out because they can only start overlong forms.
  // For example, "é" stored as UTF-8 is C3 A9 and matches, while the 8-bit E9 followed by a space
  // (0x20 & 0xC0 is 0) does not.
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    auto next = static_cast<unsigned char>(bytes[i + 1]);
    if (lead >= 0xC2 && lead <= 0xF4 && (next & 0xC0) == 0x80) return true;
  }
  return false;
}

// The bold runs of the document, each as its text.
QStringList boldRuns(const QTextDocument& doc) {
  QStringList runs;
  // A fragment is a longest run of text with one format, so a heading is found only when its whole
  // bold fragment equals the expected string. Weights above Bold count too.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().fontWeight() >= QFont::Bold) runs << it.fragment().text();
  return runs;
}

TEST(ShippedDocuments, EightBitRichTextWithCrLfThatReadsClean) {
  struct Doc {
    std::string_view name;
    int minWords, maxWords;
    QStringList headings;  // among the bold runs
    QStringList mentions;
  };
  // The word bounds are wide enough that edits to the text pass but an empty or truncated read
  // fails.
  const Doc docs[] = {
      {"kjvpref.rtf", 600, 1000,
       {"The King James Version of 1611", "The Hampton Court Conference", "Six companies of translators",
        "Printing and later revisions"},
       {"1604", "Westminster", "Oxford", "Cambridge", "Bishops\u2019 Bible", "Tyndale", "Coverdale", "Geneva",
        "Robert Barker", "1629", "1638", "1762", "1769", "Benjamin Blayney", "italics"}},
      {"help.rtf", 300, 2000,
       {"Lumenvale Help", "The main menu", "Strong\u2019s numbers", "Fonts and colours", "Book Mark",
        "Leaving the program"},
       {"Find next occurrence?", "Ctrl+O", "Ctrl+N", "Double-click", "Custom", "Notepad", "WordPad", "Word",
        "tavora.ini", "Exit", "Signs Employed"}},
  };
  for (const Doc& d : docs) {
    SCOPED_TRACE(std::string(d.name));
    std::string bytes = source(d.name);
    EXPECT_EQ(bytes.substr(0, 6), "{\\rtf1");
    EXPECT_FALSE(looksLikeUtf8(bytes));
    // Each LF must follow a CR and each CR must precede an LF. The check stops at the first bad
    // byte and reports its offset.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      } else if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
      }
    }
    // The last closing brace must be followed by one CR LF, so nothing trails the document.
    EXPECT_TRUE(bytes.ends_with("}\r\n"));

    QTextDocument doc;
    richtext::readRtf(bytes, doc);
    QString text = doc.toPlainText();
    // Nothing of the markup shows: no stray control words or braces.
    EXPECT_FALSE(text.contains(u'\\')) << text.toStdString();
    EXPECT_FALSE(text.contains(u'{') || text.contains(u'}'));
    // U+FFFD would mean the reader met a byte or escape it could not turn into a character.
    EXPECT_FALSE(text.contains(u'\uFFFD'));
    // Runs of whitespace are split on and empty pieces dropped, so leading blanks and blank lines
    // add no words.
    qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
    EXPECT_GE(words, d.minWords);
    EXPECT_LE(words, d.maxWords);
    QStringList bold = boldRuns(doc);
    for (const QString& h : d.headings) EXPECT_TRUE(bold.contains(h)) << h.toStdString();
    for (const QString& m : d.mentions) EXPECT_TRUE(text.contains(m)) << m.toStdString();
  }
}

TEST(ShippedDocuments, CopiedByteForByteAndLeftAloneWhenSame) {
  test::TempDir dir;
  fs::create_directories(dir / "docs");
  dir.write("docs/kjvpref.rtf", "{\\rtf1 preface}\r\n");
  dir.write("docs/help.rtf", "{\\rtf1 help \xe9}\r\n");
  fs::path out = dir / "app";
  fs::create_directories(out);

  // The program folder starts empty, so both documents are written.
  db::DocsOutcome first = db::copyDocs(dir / "docs", out);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.written, 2);
  // The 0xE9 byte comes through as it is, with no change of encoding or line ends.
  EXPECT_EQ(dir.read("app/help.rtf"), "{\\rtf1 help \xe9}\r\n");

  // A copy whose bytes already match its source is counted as unchanged and not written again.
  db::DocsOutcome again = db::copyDocs(dir / "docs", out);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.unchanged, 2);

  // Only the file whose source changed is rewritten.
  dir.write("docs/help.rtf", "{\\rtf1 new help}\r\n");
  db::DocsOutcome changed = db::copyDocs(dir / "docs", out);
  EXPECT_EQ(changed.written, 1);
  EXPECT_EQ(dir.read("app/help.rtf"), "{\\rtf1 new help}\r\n");

  // With a source missing, the error text must name the file and mention --docs.
  fs::remove(dir / "docs" / "kjvpref.rtf");
  db::DocsOutcome missing = db::copyDocs(dir / "docs", out);
  EXPECT_NE(missing.error.find("kjvpref.rtf"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("--docs"), std::string::npos) << missing.error;
}

TEST(ShippedDocuments, ProgramFolderHoldsTheSameBytes) {
  fs::path app = test::appDir();
  // The check is skipped when there is no program folder or it holds no built preface, so the test
  // can run before the data builder has.
  if (app.empty() || !fs::exists(app / "kjvpref.rtf")) GTEST_SKIP() << "program folder not built";
  for (std::string_view name : db::kDocuments) {
    auto shipped = platform::readFile(app / name);
    ASSERT_TRUE(shipped) << name;
    EXPECT_EQ(*shipped, source(name)) << name;
  }
}

}  // namespace
}  // namespace lumen

// The rich-text reader: small documents to text and character formats,
// paragraphs, escapes, skipped destinations, several documents in one file,
// plain text, and damaged input.
#include "shell/richtext/rtfreader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/tempdir.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lumen::richtext {
namespace {

using namespace std::string_literals;
using namespace Qt::StringLiterals;

// The blocks' raw text joined by "\n": line separators, tabs and
// non-breaking spaces stay as they are.
QString blocksText(const QTextDocument& doc) {
  QStringList blocks;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
  // A document always has at least one block, so empty input gives "" and a closing \par leaves an
  // empty last block that shows as a trailing "\n".
  return blocks.join(u'\n');
}

QString read(std::string_view rtf) {
  // Each call uses a new document, so no formats carry over from one case to the next.
  QTextDocument doc;
  readRtf(rtf, doc);
  return blocksText(doc);
}

// The format of the first character of `needle`.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& needle) {
  QTextCursor found = doc.find(needle, 0, QTextDocument::FindCaseSensitively);
  EXPECT_FALSE(found.isNull()) << needle.toStdString() << " not in " << doc.toPlainText().toStdString();
  // After the failure is recorded, a default format comes back so the caller's checks still run
  // and fail.
  if (found.isNull()) return {};
  QTextCursor at(const_cast<QTextDocument*>(&doc));
  // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
  // goes one past the match start. At the start itself it would report the preceding character's
  // format.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

TEST(RtfReader, TextOfSmallDocuments) {
  struct Case {
    const char* name;
    std::string rtf;
    QString text;
  };
  const Case cases[] = {
      {"toggles", R"({\rtf1 a \b bold\b0  \i it\i0  \ul un\ulnone  \ul u2\ul0  end})", "a bold it un u2 end"},
      {"paragraphs, line and tab", R"({\rtf1 one\par two\line three\tab four\par})",
       u"one\ntwo\u2028three\tfour\n"_s},
      {"line ends in the file are not text", "{\\rtf1 a\r\nb\r\n\\par c}", "ab\nc"},
      {"backslash before a line end is a paragraph", "{\\rtf1 a\\\r\nb}", "a\nb"},
      {"code page and unicode escapes",
       R"({\rtf1 caf\'e9 \'93q\'94 \u8212? \u-3? \\ \{ \} a\~b c\-d e\_f})",
       u"café “q” — \uFFFD \\ { } a\u00A0b c\u00ADd e\u2011f"_s},
      {"fallback characters after \\u follow \\uc and its group",
       R"({\rtf1\uc2\u233 xxy {\uc0\u233 z}\u233 abc})", u"éy ézéc"_s},
      {"hidden text", R"({\rtf1 a{\v hidden}b \v x\v0 c})", "ab c"},
      {"a fallback \\'hh counts as one character", R"({\rtf1\u8220\'93quoted})", u"“quoted"_s},
      {"named punctuation", R"({\rtf1\lquote a\rquote \ldblquote b\rdblquote  c\emdash d\endash e\bullet})",
       u"‘a’“b” c—d–e•"_s},
      {"skipped destinations, field result shown",
       R"({\rtf1{\info{\title Secret}{\author Someone}}{\stylesheet{\s0 Normal;}}{\*\generator Gen;})"
       R"({\*\unknowndest hidden}{\pict\wmetafile8 0a0b}{\header head}{\footer foot}{\footnote note})"
       R"({\listtable{\list x}}{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} \unknownword shown \bin3 {}}tail})",
       "link shown tail"},
      {"tables of fonts and colours show nothing",
       R"({\rtf1{\fonttbl{\f0\froman Georgia;}}{\colortbl;\red1\green2\blue3;}text})", "text"},
      {"several documents, text between them ignored",
       R"({\rtf1 first}junk{\rtf1 second\par}more{\rtf1 {\b third}}after)", "first\nsecond\nthird"},
      {"leading blanks before the header", "  \r\n{\\rtf1 x}", "x"},
      {"not rich text: plain Windows-1252 lines", "line one\r\nline \xe9two\rthree\n",
       u"line one\nline étwo\nthree\n"_s},
      {"header not at the start: plain text", "x {\\rtf1 y}", "x {\\rtf1 y}"},
      {"empty input", "", ""},
      {"blank input", " \r\n", " \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.rtf), c.text) << c.name;
}

TEST(RtfReader, CharacterFormats) {
  QTextDocument doc;
  // The font table mixes entries with and without braces, a skipped \panose group and an \'e9
  // inside a name. Sizes are in half-points: \fs32 gives 16, \fs17 gives 8.5 and \fs40 gives 20.
  // \plain goes back to 12 points in the \deff0 font.
  readRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Georgia;}{\f1\fswiss\fcharset0 Arial;}\f2 Courier New;{\f3)"
          R"({\*\panose 0204}Tim\'e9s}})"
          R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
          R"(plain {\b bold {\i bolditalic} boldagain} after )"
          R"(\cf1 red\cf2 green\cf0 auto\cf9 unknown\cf0 )"
          R"(\fs32 big\fs17 odd\fs24  \f1 sans\f2 mono\f3 accented\f7 nofont\f0 )"
          R"(\b\i\ul\strike\fs40\cf1 all\plain reset \super up\nosupersub  \sub down\sub0})",
          doc);

  struct Expect {
    QString needle;
    bool bold, italic, underline;
    QColor color;  // invalid: the automatic colour
    double points;
    QString family;  // "": none given
  };
  const QColor none, red(255, 0, 0), green(0, 128, 0);
  const Expect expects[] = {
      {"plain", false, false, false, none, 12, "Georgia"},  // \deff0
      {"bold", true, false, false, none, 12, "Georgia"},
      {"bolditalic", true, true, false, none, 12, "Georgia"},
      {"boldagain", true, false, false, none, 12, "Georgia"},
      {"after", false, false, false, none, 12, "Georgia"},
      {"red", false, false, false, red, 12, "Georgia"},
      {"green", false, false, false, green, 12, "Georgia"},
      {"auto", false, false, false, none, 12, "Georgia"},
      {"unknown", false, false, false, none, 12, "Georgia"},
      {"big", false, false, false, none, 16, "Georgia"},
      {"odd", false, false, false, none, 8.5, "Georgia"},
      {"sans", false, false, false, none, 12, "Arial"},
      {"mono", false, false, false, none, 12, "Courier New"},
      {"accented", false, false, false, none, 12, u"Timés"_s},
      {"nofont", false, false, false, none, 12, ""},
      {"all", true, true, true, red, 20, "Georgia"},
      {"reset", false, false, false, none, 12, "Georgia"},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.needle.toStdString());
    QTextCharFormat f = formatOf(doc, e.needle);
    // Any weight from Bold up counts as bold.
    EXPECT_EQ(f.fontWeight() >= QFont::Bold, e.bold);
    EXPECT_EQ(f.fontItalic(), e.italic);
    EXPECT_EQ(f.fontUnderline(), e.underline);
    // The automatic colour (\cf0 or an index past the table, such as \cf9) means no foreground
    // property at all, not black.
    if (e.color.isValid()) {
      ASSERT_TRUE(f.hasProperty(QTextFormat::ForegroundBrush));
      EXPECT_EQ(f.foreground().color(), e.color);
    } else {
      EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
    }
    EXPECT_DOUBLE_EQ(f.fontPointSize(), e.points);
    QStringList families = f.fontFamilies().toStringList();
    // value(0) gives "" when no family was set, as for \f7, which is not in the table.
    EXPECT_EQ(families.value(0), e.family);
  }
  EXPECT_TRUE(formatOf(doc, "all").fontStrikeOut());
  EXPECT_EQ(formatOf(doc, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatOf(doc, "down").verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST(RtfReader, EachDocumentHasItsOwnTables) {
  QTextDocument doc;
  // The second document uses the same \f0 and \cf1 but has no tables, so nothing from the first
  // document's tables may apply to it.
  readRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue255;}\f0\cf1 one})"
          R"({\rtf1\f0\cf1 two})",
          doc);
  EXPECT_EQ(blocksText(doc), "one\ntwo");
  EXPECT_EQ(formatOf(doc, "one").fontFamilies().toStringList().value(0), "Arial");
  EXPECT_TRUE(formatOf(doc, "one").hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_TRUE(formatOf(doc, "two").fontFamilies().toStringList().isEmpty());
  EXPECT_FALSE(formatOf(doc, "two").hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, ParagraphFormatsAndPard) {
  QTextDocument doc;
  // Distances are given in twips and become pixels at 15 twips each: \li720 is 48, \sa240 is 16
  // and \fi-360 is −24.
  readRtf(R"({\rtf1\qc\li720\sa240 centred\par)"
          R"({\qr right\par})"  // paragraph properties live in groups too
          R"(still centred\par\pard left\par)"
          R"(\qj\fi-360 justified})",
          doc);
  ASSERT_EQ(doc.blockCount(), 5);
  auto block = [&](int i) { return doc.findBlockByNumber(i).blockFormat(); };
  EXPECT_EQ(block(0).alignment(), Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(block(0).leftMargin(), 48.0);
  EXPECT_DOUBLE_EQ(block(0).bottomMargin(), 16.0);
  EXPECT_EQ(block(1).alignment(), Qt::AlignRight);
  // Closing the group that held \qr brings back the centring set outside it.
  EXPECT_EQ(block(2).alignment(), Qt::AlignHCenter);
  EXPECT_EQ(block(3).alignment(), Qt::AlignLeft);
  // \pard resets both alignment and left indent.
  EXPECT_DOUBLE_EQ(block(3).leftMargin(), 0.0);
  EXPECT_EQ(block(4).alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(block(4).textIndent(), -24.0);
}

TEST(RtfReader, ReadingAgainReplacesTheContent) {
  QTextDocument doc;
  readRtf(R"({\rtf1 {\b old}})", doc);
  readRtf(R"({\rtf1 new})", doc);
  EXPECT_EQ(blocksText(doc), "new");
  // The bold of the first read must not leak into the text of the second read.
  EXPECT_LT(formatOf(doc, "new").fontWeight(), QFont::Bold);
}

TEST(RtfReader, DamagedInputGivesWhatCouldBeRead) {
  const std::string deepOpen(5000, '{'), deepClose(5000, '}');
  struct Case {
    const char* name;
    std::string rtf;
    QString text;
  };
  const Case cases[] = {
      {"never closed", R"({\rtf1 {\b open {\i never closed)", "open never closed"},
      {"too many closing braces", R"({\rtf1 a}}} b)", "a"},
      {"backslash at the end", "{\\rtf1 x\\", "x"},
      {"\\' at the end", "{\\rtf1 x\\'", "x"},
      {"\\' with one digit", "{\\rtf1 x\\'e", "x"},  // a control character: dropped
      {"\\' with no digits", R"({\rtf1 x\'zz})", "xzz"},
      {"\\u at the end", "{\\rtf1 x\\u", "x"},
      {"numbers far too long",
       R"({\rtf1\fs99999999999999999999999 big\cf-99999999999999999999 c\u99999999999 u\uc99999999999\u65 skipall})",
       u"bigc\uFFFDA"_s},
      {"\\bin past the end", R"({\rtf1 a\bin999999999 bcd})", "a"},
      {"negative \\bin", R"({\rtf1 a\bin-5 b})", "ab"},
      {"NUL bytes", "{\\rtf1 a\0b\\\0c}"s, "abc"},
      {"control word of absurd length", "{\\rtf1 a\\" + std::string(100000, 'x') + " b}", "ab"},
      {"lone surrogate", R"({\rtf1 \u-10179?x})", u"\uFFFDx"_s},
      {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", u"\U0001F600"_s},
      {"Qt's frame marks", R"({\rtf1 \u64976?\u64977?\u65532?})", u"\uFFFD\uFFFD\uFFFD"_s},
      {"very deep groups", "{\\rtf1 " + deepOpen + "x" + deepClose + " after}", "x after"},
      {"only a header", "{\\rtf", ""},
      {"header inside the document", R"({\rtf1 a {\rtf1 b} c})", "a b c"},
      {"colour and font tables cut short", R"({\rtf1{\fonttbl{\f0 Ari)", ""},
      {"colour table cut short", R"({\rtf1{\colortbl;\red9;)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.rtf), c.text) << c.name;
}

TEST(RtfReader, GroupsPastTheDepthLimitAreFlattened) {
  // The limit is passed by a wide margin. The \b still applies to "deep", and the closing braces
  // still unwind, so " plain" after them is not bold.
  const int depth = kMaxDepth + 1000;
  std::string rtf = "{\\rtf1 ";
  rtf += std::string(std::size_t(depth), '{') + "\\b deep" + std::string(std::size_t(depth), '}');
  rtf += " plain}";
  QTextDocument doc;
  readRtf(rtf, doc);
  EXPECT_EQ(blocksText(doc), "deep plain");
  EXPECT_GE(formatOf(doc, "deep").fontWeight(), QFont::Bold);
  EXPECT_LT(formatOf(doc, "plain").fontWeight(), QFont::Bold);
}

TEST(RtfReader, LoadsFilesIntoABox) {
  test::TempDir dir;
  dir.write("doc.rtf", "{\\rtf1 {\\b Hello} world\\par}");
  QTextEdit box;
  box.setPlainText("previous");
  // Loading replaces the box's earlier text, puts the cursor at the start and leaves undo on.
  EXPECT_TRUE(loadRtfFile(box, dir / "doc.rtf"));
  EXPECT_EQ(box.toPlainText(), "Hello world\n");
  EXPECT_EQ(box.textCursor().position(), 0);  // the box opens at the top
  EXPECT_TRUE(box.document()->isUndoRedoEnabled());

  // A file that cannot be read returns false and still empties the box.
  EXPECT_FALSE(loadRtfFile(box, dir / "missing.rtf"));
  EXPECT_TRUE(box.toPlainText().isEmpty());
}

}  // namespace
}  // namespace lumen::richtext

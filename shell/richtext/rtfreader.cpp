/*
 * Parses rich-text bytes in one forward pass and writes them through a QTextCursor into a
 * QTextDocument. Reader keeps a stack of Group states that braces push and pop. Control words
 * found in words() change the top group's character state, paragraph state or destination.
 * Characters go through put() to the text, the font table or the colour table, as the destination
 * says. Text is gathered in pending_ while its character state stays the same and is inserted by
 * flush() as one run, so flush() has to run before any block is inserted or formatted.
 */
#include "shell/richtext/rtfreader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/textfile.h"

namespace lumen::richtext {
namespace {

constexpr std::size_t kMaxWordLength = 32;
// Each digit is folded in with std::min, so the value never passes this bound; value * 10 + 9 is
// at most about 2e10, which fits in long long, and the clamped value, negated or not, fits in int.
constexpr long long kMaxNumber = 2'000'000'000;  // numbers clamp here
constexpr int kMaxFontNameLength = 256;
// Caps the number of entries kept in the font and colour tables; past it new colour entries are
// dropped, and a font number already present may still be renamed.
constexpr std::size_t kMaxTableEntries = 65536;
constexpr int kMaxTwips = 31680;  // 22 inches: indents and spacing clamp here
// 12 points, the size used after \plain and for \fs given without a number.
constexpr int kDefaultHalfPoints = 24;

// Where the text of a group goes.
enum class Dest : unsigned char { Text, Skip, FontTable, ColorTable };

// Character formatting of a group. put() compares it whole to decide whether a new run starts, so
// any field added here also splits runs.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool hidden = false;
  signed char vertical = 0;  // 1 superscript, -1 subscript
  int color = 0;             // colour table index; 0 and unknown are automatic
  int halfPoints = kDefaultHalfPoints;
  int font = -1;  // font table number; -1 is the document's default font
  bool operator==(const CharState&) const = default;
};

// Paragraph layout of a group, kept in twips and turned into pixels only by blockFormat().
struct ParaState {
  Qt::Alignment align = Qt::AlignLeft;
  int left = 0;  // twips
  int right = 0;
  int first = 0;
  int before = 0;
  int after = 0;
};

// One level of the group stack; openGroup() copies the top, so a nested group inherits its
// parent's state and its changes end at its closing brace.
struct Group {
  Dest dest = Dest::Text;
  int uc = 1;  // fallback characters after \u
  CharState chr;
  ParaState para;
};

enum class Word {
  Skip,  // a destination without text to show
  FontTable,
  ColorTable,
  Par,
  Pard,
  Plain,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Strike,
  Hidden,
  Super,
  Sub,
  NoSuperSub,
  Color,
  FontSize,
  Font,
  DefaultFont,
  Red,
  Green,
  Blue,
  Unicode,
  UnicodeSkip,
  Cell,
  AlignLeft,
  AlignCenter,
  AlignRight,
  Justify,
  LeftIndent,
  RightIndent,
  FirstIndent,
  SpaceBefore,
  SpaceAfter,
  Char,  // a character of its own (\tab, \line, \emdash, ...)
};

// ch is read only for Word::Char entries.
struct WordInfo {
  Word word;
  char16_t ch = 0;
};

// Built once on the first call; the keys are views of string literals, so they stay valid for the
// life of the program.
const std::unordered_map<std::string_view, WordInfo>& words() {
  static const std::unordered_map<std::string_view, WordInfo> table = [] {
    std::unordered_map<std::string_view, WordInfo> t;
    // Destinations with no text to show; meeting one sets the group's destination to Skip, which
    // every nested group then copies.
    for (std::string_view name :
         {"info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf",
          "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
          "listoverridetable", "themedata", "colorschememapping", "latentstyles", "datastore",
          "generator", "xmlnstbl", "xmlns", "rsidtbl", "revtbl", "filetbl", "pgdsctbl", "mmathPr",
          "private", "nonshppict", "shppict", "shp", "shpinst", "objdata", "do", "fchars",
          "lchars", "annotation", "atnid", "atnauthor", "atrfstart", "atrfend", "bkmkstart",
          "bkmkend", "txe", "xe", "tc", "tcn", "template", "userprops", "docvar", "ftnsep",
          "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "author", "operator", "title",
          "subject", "keywords", "comment", "doccomm", "company", "category", "manager",
          "hlinkbase", "password", "passwordhash", "listpicture", "fontemb", "fontfile", "falt",
          "panose", "blipuid", "background", "wgrffmtfilter", "pnseclvl", "pntxta", "pntxtb",
          "nesttableprops", "nonesttables", "result"})
      t.emplace(name, WordInfo{Word::Skip});
    // Several spellings share one Word: \page, \sect and \row all end a paragraph, and every
    // underline style becomes a plain underline.
    const std::pair<std::string_view, Word> plain[] = {
        {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable},
        {"par", Word::Par},           {"page", Word::Par},
        {"sect", Word::Par},          {"row", Word::Par},
        {"pard", Word::Pard},         {"plain", Word::Plain},
        {"b", Word::Bold},            {"i", Word::Italic},
        {"ul", Word::Underline},      {"uld", Word::Underline},
        {"uldb", Word::Underline},    {"ulw", Word::Underline},
        {"ulth", Word::Underline},    {"uldash", Word::Underline},
        {"ulwave", Word::Underline},  {"ulnone", Word::UnderlineNone},
        {"strike", Word::Strike},     {"super", Word::Super},
        {"v", Word::Hidden},
        {"sub", Word::Sub},           {"nosupersub", Word::NoSuperSub},
        {"cf", Word::Color},          {"fs", Word::FontSize},
        {"f", Word::Font},            {"deff", Word::DefaultFont},
        {"red", Word::Red},           {"green", Word::Green},
        {"blue", Word::Blue},         {"u", Word::Unicode},
        {"uc", Word::UnicodeSkip},
        {"cell", Word::Cell},         {"ql", Word::AlignLeft},
        {"qc", Word::AlignCenter},    {"qr", Word::AlignRight},
        {"qj", Word::Justify},        {"li", Word::LeftIndent},
        {"ri", Word::RightIndent},    {"fi", Word::FirstIndent},
        {"sb", Word::SpaceBefore},    {"sa", Word::SpaceAfter},
    };
    // emplace keeps the first entry for a name, so the Skip list above wins over any later entry
    // with the same name.
    for (const auto& [name, word] : plain) t.emplace(name, WordInfo{word});
    // \line maps to U+2028, which QTextDocument shows as a line break inside the same block.
    const std::pair<std::string_view, char16_t> chars[] = {
        {"tab", u'\t'},         {"line", 0x2028},      {"emdash", 0x2014},
        {"endash", 0x2013},     {"emspace", 0x2003},   {"enspace", 0x2002},
        {"qmspace", 0x2005},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},     {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    };
    for (const auto& [name, ch] : chars) t.emplace(name, WordInfo{Word::Char, ch});
    return t;
  }();
  return table;
}

// ASCII-only tests, so the locale cannot change which bytes count as control-word letters or
// digits.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a byte that is not a hex digit, which ends a \'hh escape early.
int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A character the document may hold: controls are dropped (0 returned), and
// the characters Qt uses for its own frame and object marks are replaced.
char16_t displayable(char16_t ch) {
  // Tab is kept although it is below 0x20, so \tab and \cell still show.
  if (ch == u'\t') return ch;
  if (ch < 0x20 || ch == 0x7F) return 0;
  if (ch == 0xFDD0 || ch == 0xFDD1 || ch == 0xFFFC || ch == 0xFFFF) return 0xFFFD;
  return ch;
}

double twipsToPixels(int twips) { return twips / 15.0; }  // 96 pixels an inch

// Holds the input view and the caller's cursor by reference, so both have to outlive run().
class Reader {
 public:
  Reader(std::string_view in, QTextCursor& cursor) : in_(in), cursor_(cursor) {}

  void run() {
    std::size_t start = 0;
    // A leading UTF-8 byte-order mark and blanks are passed over before looking for the rich-text
    // signature.
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < in_.size() && (in_[start] == ' ' || in_[start] == '\t' ||
                                  in_[start] == '\r' || in_[start] == '\n'))
      ++start;
    if (in_.substr(start, 5) != "{\\rtf") {
      plainText();
      return;
    }
    pos_ = start;
    // Each {\rtf in the input starts another document, and bytes between documents are never
    // parsed. document() always moves pos_ past the brace it starts at, so find never returns the
    // same place twice and the loop ends.
    while (pos_ < in_.size()) {
      std::size_t next = in_.find("{\\rtf", pos_);
      if (next == std::string_view::npos) break;
      pos_ = next;
      document();
    }
  }

 private:
  // Bytes that are not rich text, shown as they are.
  void plainText() {
    QString text;
    text.reserve(qsizetype(in_.size()));
    // CR LF and a lone CR each become one line feed; other control bytes are dropped by
    // displayable().
    for (std::size_t i = 0; i < in_.size(); ++i) {
      char16_t ch = platform::cp1252ToUnicode(static_cast<unsigned char>(in_[i]));
      if (ch == u'\r') {
        text.append(QChar(u'\n'));
        if (i + 1 < in_.size() && in_[i + 1] == '\n') ++i;
      } else if (ch == u'\n') {
        text.append(QChar(u'\n'));
      } else if (char16_t shown = displayable(ch); shown != 0) {
        text.append(QChar(shown));
      }
    }
    cursor_.insertText(sanitized(std::move(text)));
  }

  // One {\rtf ...} group from pos_ (at its brace) to its closing brace or
  // the end of the input.
  void document() {
    // documents_ counts every document, but a block break goes in only when an earlier one left
    // text. Empty documents therefore add no blank line; flush() runs first so that pending text
    // lands in the old block.
    if (documents_++ > 0 && (blockHasText_ || !pending_.isEmpty())) {
      flush();
      cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
      blockHasText_ = false;
    }
    // Tables and the font and colour entries being read belong to one document, so a later
    // document cannot use an earlier one's \fN or \cfN numbers.
    fonts_.clear();
    colors_.clear();
    defaultFont_ = -1;
    fontNumber_ = -1;
    fontName_.clear();
    resetColorEntry();
    skipChars_ = 0;
    overflow_ = 0;
    // The single Group stands for the {\rtf group itself; closing it empties the stack, which ends
    // the document.
    stack_.assign(1, Group{});
    ++pos_;
    while (pos_ < in_.size()) {
      auto c = static_cast<unsigned char>(in_[pos_++]);
      switch (c) {
        case '{':
          openGroup();
          break;
        case '}':
          if (closeGroup()) {
            finishDocument();
            return;
          }
          break;
        case '\\':
          control();
          break;
        // Raw line breaks and NUL bytes in rich text carry no meaning; paragraphs come from \par
        // and from a backslash followed by a line break.
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          if (skipChars_ > 0) {
            --skipChars_;
          } else {
            put(platform::cp1252ToUnicode(c));
          }
          break;
      }
    }
    // The input ended before the closing brace; what was read is still written.
    finishDocument();
  }

  void finishDocument() {
    flush();
    // The last block has no \par after it, so its paragraph format is applied here, from the
    // paragraph state recorded with its first run.
    if (blockHasText_) cursor_.setBlockFormat(blockFormat(pendingPara_));
    stack_.clear();
  }

  Group& top() { return stack_.back(); }

  void openGroup() {
    skipChars_ = 0;
    // Past kMaxDepth no group is pushed. overflow_ counts the unpushed braces so that their
    // closing braces are matched without popping, and the text keeps the deepest group's state.
    if (stack_.size() >= std::size_t(kMaxDepth)) {
      ++overflow_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  // True when the document's own group closes.
  bool closeGroup() {
    skipChars_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return false;
    }
    // A font entry whose group closes without a ';' is still stored.
    if (top().dest == Dest::FontTable) storeFont();
    stack_.pop_back();
    return stack_.empty();
  }

  void control() {
    // A backslash as the last byte is ignored.
    if (pos_ >= in_.size()) return;
    auto c = static_cast<unsigned char>(in_[pos_]);
    // A non-letter after the backslash is a one-byte control symbol.
    if (!isLetter(c)) {
      ++pos_;
      symbol(c);
      return;
    }
    std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    std::string_view name = in_.substr(start, pos_ - start);
    bool negative = false;
    // A minus counts only when a digit follows; in \b- the word is read as \b with no parameter,
    // and the '-' is left as a text byte.
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    bool hasParam = false;
    long long value = 0;
    while (pos_ < in_.size() && isDigit(static_cast<unsigned char>(in_[pos_]))) {
      hasParam = true;
      value = std::min(value * 10 + (in_[pos_] - '0'), kMaxNumber);
      ++pos_;
    }
    // One space after a control word is its delimiter, not text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    // param is 0 when no digits were given; hasParam tells that apart from an explicit 0.
    int param = int(negative ? -value : value);

    if (name == "bin") {  // its data is skipped whatever else happens
      std::size_t length = std::size_t(std::max(param, 0));
      pos_ += std::min(length, in_.size() - pos_);
      if (skipChars_ > 0) --skipChars_;
      return;
    }
    if (skipChars_ > 0) {
      --skipChars_;
      return;
    }
    // Over-long names are dropped without a lookup; unknown names are ignored in the same way.
    if (name.size() > kMaxWordLength) return;
    const auto& table = words();
    auto found = table.find(name);
    if (found == table.end()) return;
    word(found->second, hasParam, param);
  }

  void symbol(unsigned char c) {
    // Up to two hex digits are taken, and they are consumed even while fallback characters are
    // skipped, so they are never read as text. With no digits the escape yields nothing; \'93
    // gives byte 0x93, which goes through cp1252ToUnicode.
    if (c == '\'') {
      int value = 0;
      int digits = 0;
      while (digits < 2 && pos_ < in_.size()) {
        int h = hexValue(static_cast<unsigned char>(in_[pos_]));
        if (h < 0) break;
        value = value * 16 + h;
        ++digits;
        ++pos_;
      }
      if (skipChars_ > 0) {
        --skipChars_;
        return;
      }
      if (digits > 0) put(platform::cp1252ToUnicode(static_cast<unsigned char>(value)));
      return;
    }
    if (skipChars_ > 0) {
      --skipChars_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}':
        put(char16_t(c));
        break;
      case '~':
        put(0x00A0);
        break;
      case '-':
        put(0x00AD);
        break;
      case '_':
        put(0x2011);
        break;
      // \* marks the rest of the group as one this reader does not show. Control words inside it
      // still change state, but put() drops its text, and \fonttbl and \colortbl cannot leave
      // Skip.
      case '*':
        top().dest = Dest::Skip;
        break;
      // A backslash followed by a raw line break is a paragraph mark.
      case '\r':
      case '\n':
        paragraph();
        break;
      default:
        break;
    }
  }

  // \b and \b1 turn a style on, \b0 turns it off.
  static bool toggle(bool hasParam, int param) { return !hasParam || param != 0; }
  static int twips(int param) { return std::clamp(param, -kMaxTwips, kMaxTwips); }

  void word(const WordInfo& info, bool hasParam, int param) {
    Group& g = top();
    CharState& chr = g.chr;
    ParaState& para = g.para;
    switch (info.word) {
      case Word::Skip:
        g.dest = Dest::Skip;
        break;
      case Word::FontTable:
        if (g.dest != Dest::Skip) g.dest = Dest::FontTable;
        break;
      case Word::ColorTable:
        if (g.dest != Dest::Skip) g.dest = Dest::ColorTable;
        break;
      case Word::Par:
        paragraph();
        break;
      case Word::Pard:
        para = ParaState{};
        break;
      case Word::Plain:
        chr = CharState{};
        break;
      case Word::Bold:
        chr.bold = toggle(hasParam, param);
        break;
      case Word::Italic:
        chr.italic = toggle(hasParam, param);
        break;
      case Word::Underline:
        chr.underline = toggle(hasParam, param);
        break;
      case Word::UnderlineNone:
        chr.underline = false;
        break;
      case Word::Strike:
        chr.strike = toggle(hasParam, param);
        break;
      case Word::Hidden:
        chr.hidden = toggle(hasParam, param);
        break;
      case Word::Super:
        chr.vertical = 1;
        break;
      case Word::Sub:
        chr.vertical = -1;
        break;
      case Word::NoSuperSub:
        chr.vertical = 0;
        break;
      case Word::Color:
        // \cf without a number selects 0, the automatic colour.
        chr.color = hasParam ? param : 0;
        break;
      case Word::FontSize:
        // \fs counts half-points: \fs24 is 12 pt. The clamp keeps sizes between 1 and 1638 pt.
        chr.halfPoints = hasParam ? std::clamp(param, 2, 3276) : kDefaultHalfPoints;
        break;
      case Word::Font:
        // Inside the font table, \fN starts a new entry, so the name gathered so far is first
        // stored under the previous number. Elsewhere it selects the family; \f with no number
        // selects font 0.
        if (g.dest == Dest::FontTable) {
          storeFont();
          fontNumber_ = param;
        } else {
          chr.font = param;
        }
        break;
      case Word::DefaultFont:
        defaultFont_ = param;
        break;
      case Word::Red:
      case Word::Green:
      case Word::Blue:
        if (g.dest == Dest::ColorTable) {
          int i = info.word == Word::Red ? 0 : info.word == Word::Green ? 1 : 2;
          rgb_[std::size_t(i)] = std::clamp(param, 0, 255);
          colorGiven_ = true;
        }
        break;
      case Word::Unicode: {
        int code = param < 0 ? param + 65536 : param;
        put(code >= 0 && code <= 0xFFFF ? char16_t(code) : char16_t(0xFFFD));
        // The next uc characters are the fallback for readers without Unicode and are skipped; uc
        // is inherited from enclosing groups.
        skipChars_ = g.uc;
        break;
      }
      case Word::UnicodeSkip:
        g.uc = std::clamp(param, 0, 255);
        break;
      case Word::Cell:
        // Table cells are shown as tab-separated text in one paragraph per row.
        put(u'\t');
        break;
      case Word::AlignLeft:
        para.align = Qt::AlignLeft;
        break;
      case Word::AlignCenter:
        para.align = Qt::AlignHCenter;
        break;
      case Word::AlignRight:
        para.align = Qt::AlignRight;
        break;
      case Word::Justify:
        para.align = Qt::AlignJustify;
        break;
      case Word::LeftIndent:
        para.left = twips(param);
        break;
      case Word::RightIndent:
        para.right = twips(param);
        break;
      case Word::FirstIndent:
        para.first = twips(param);
        break;
      case Word::SpaceBefore:
        para.before = twips(param);
        break;
      case Word::SpaceAfter:
        para.after = twips(param);
        break;
      case Word::Char:
        put(info.ch);
        break;
    }
  }

  // A character of the current group, wherever its destination sends it.
  void put(char16_t ch) {
    Group& g = top();
    switch (g.dest) {
      case Dest::Text: {
        char16_t shown = displayable(ch);
        // Hidden text and dropped control characters do not start a run.
        if (shown == 0 || g.chr.hidden) return;
        // A change of character state ends the current run before this character starts the next.
        if (!pending_.isEmpty() && !(g.chr == pendingChar_)) flush();
        // The paragraph state is taken with the first character of each run; finishDocument()
        // applies the last one taken.
        if (pending_.isEmpty()) {
          pendingChar_ = g.chr;
          pendingPara_ = g.para;
        }
        pending_.append(QChar(shown));
        break;
      }
      case Dest::FontTable:
        // ';' ends a font entry; name characters are kept only up to kMaxFontNameLength.
        if (ch == u';') {
          storeFont();
        } else if (fontName_.size() < kMaxFontNameLength && displayable(ch) != 0) {
          fontName_.append(QChar(ch));
        }
        break;
      case Dest::ColorTable:
        // Each ';' closes one colour entry, so the vector index matches the \cfN number. An entry
        // with no \red, \green or \blue is stored as an invalid QColor, and charFormat() then
        // leaves the foreground unset.
        if (ch == u';') {
          if (colors_.size() < kMaxTableEntries)
            colors_.push_back(colorGiven_ ? QColor(rgb_[0], rgb_[1], rgb_[2]) : QColor());
          resetColorEntry();
        }
        break;
      case Dest::Skip:
        break;
    }
  }

  void paragraph() {
    Group& g = top();
    // Paragraph marks inside the font table, the colour table or skipped groups do nothing.
    if (g.dest != Dest::Text) return;
    flush();
    // Formats the block being ended with the current paragraph state, then opens the next one with
    // the current character format.
    cursor_.setBlockFormat(blockFormat(g.para));
    // An empty paragraph still takes the group's character format, so its line height follows \fs.
    if (!blockHasText_) cursor_.setBlockCharFormat(charFormat(g.chr));
    cursor_.insertBlock(QTextBlockFormat(), charFormat(g.chr));
    blockHasText_ = false;
    pendingPara_ = g.para;
  }

  void storeFont() {
    // Only a numbered entry with a non-blank name is stored, and a later entry with the same
    // number replaces the name. Past kMaxTableEntries only numbers already present can change.
    QString name = fontName_.trimmed();
    if (fontNumber_ >= 0 && !name.isEmpty() &&
        (fonts_.size() < kMaxTableEntries || fonts_.count(fontNumber_) != 0))
      fonts_[fontNumber_] = name;
    fontName_.clear();
  }

  void resetColorEntry() {
    rgb_ = {0, 0, 0};
    colorGiven_ = false;
  }

  void flush() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(sanitized(std::move(pending_)), charFormat(pendingChar_));
    pending_.clear();
    blockHasText_ = true;
  }

  // Lone halves of surrogate pairs become the replacement character.
  static QString sanitized(QString text) {
    // Walks the UTF-16 units of one run. A high surrogate followed by a low one is passed over as
    // a pair; any other surrogate unit becomes U+FFFD. Pairs split across two runs are therefore
    // replaced too.
    QChar* p = text.data();
    qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
      if (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) {
        ++i;
      } else if (p[i].isSurrogate()) {
        p[i] = QChar(QChar::ReplacementCharacter);
      }
    }
    return text;
  }

  QTextCharFormat charFormat(const CharState& s) const {
    QTextCharFormat format;
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    format.setFontStrikeOut(s.strike);
    // Half-points to points: 24 gives 12.0.
    format.setFontPointSize(s.halfPoints / 2.0);
    if (s.vertical != 0)
      format.setVerticalAlignment(s.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                 : QTextCharFormat::AlignSubScript);
    // A run with no \f uses the \deff font; a number missing from the table leaves the family
    // unset.
    int font = s.font >= 0 ? s.font : defaultFont_;
    if (auto it = fonts_.find(font); it != fonts_.end()) format.setFontFamilies({it->second});
    // Index 0, an index past the table, and automatic entries leave the foreground unset, so the
    // document's default text colour shows.
    if (s.color > 0 && std::size_t(s.color) < colors_.size() && colors_[std::size_t(s.color)].isValid())
      format.setForeground(colors_[std::size_t(s.color)]);
    return format;
  }

  static QTextBlockFormat blockFormat(const ParaState& p) {
    QTextBlockFormat format;
    format.setAlignment(p.align);
    // twipsToPixels divides by 15, so \li720 (half an inch) gives a 48-pixel margin.
    format.setLeftMargin(twipsToPixels(p.left));
    format.setRightMargin(twipsToPixels(p.right));
    // \fi may be negative, which gives a hanging first line.
    format.setTextIndent(twipsToPixels(p.first));
    format.setTopMargin(twipsToPixels(p.before));
    format.setBottomMargin(twipsToPixels(p.after));
    return format;
  }

  // Only a view; the caller's bytes have to stay alive while run() works.
  std::string_view in_;
  std::size_t pos_ = 0;
  QTextCursor& cursor_;
  int documents_ = 0;

  std::vector<Group> stack_;
  long overflow_ = 0;  // groups opened past kMaxDepth, flattened
  int skipChars_ = 0;  // fallback characters still to skip after \u

  // Keyed by the \fN number; cleared for each document.
  std::map<int, QString> fonts_;
  int defaultFont_ = -1;
  int fontNumber_ = -1;
  QString fontName_;
  // Indexed by the \cfN number; entry 0 is the first ';' of the colour table.
  std::vector<QColor> colors_;
  // Red, green and blue of the colour entry being read, each clamped to 0..255.
  std::array<int, 3> rgb_{};
  bool colorGiven_ = false;

  QString pending_;  // text not yet in the document, all in one format
  CharState pendingChar_;
  ParaState pendingPara_;
  // Whether text has been inserted into the current block; a new document and finishDocument() act
  // on the block only when it has.
  bool blockHasText_ = false;
};

}  // namespace

void readRtf(std::string_view bytes, QTextDocument& document) {
  // Undo is switched off while the text is loaded and then restored to what it was; one edit block
  // groups all the cursor changes.
  bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  Reader(bytes, cursor).run();
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
}

bool loadRtfFile(QTextEdit& box, const std::filesystem::path& path) {
  auto bytes = platform::readFile(path);
  if (!bytes) {
    // A failed read clears the box rather than leaving the previous file's text in it.
    box.clear();
    return false;
  }
  readRtf(*bytes, *box.document());
  box.moveCursor(QTextCursor::Start);  // show the top, not where the reading ended
  return true;
}

}  // namespace lumen::richtext

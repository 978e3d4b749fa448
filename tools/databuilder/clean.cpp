/*
 * Turns verse and lexicon-entry markup into the plain text the data files hold. verseText walks
 * MarkupReader tokens with a stack of open elements, dropping notes and titles, upper-casing
 * divine names and, in the Strong's form, writing each word's numbers after the word. entryLines
 * walks lexicon markup the same way, replacing references by H or G numbers and breaking lines at
 * paragraphs, divisions and line breaks; entryFileLines then folds each line to Windows-1252,
 * tidies brackets and punctuation and rejoins short number lines. Both walks close an element by
 * searching the stack for its name, so elements left open inside it close with it and end tags
 * that match nothing are ignored.
 */
#include "tools/databuilder/clean.h"

#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>

#include "platform/cp1252.h"
#include "tools/databuilder/markup.h"

namespace lumen::databuilder {
namespace {

// A plain ASCII test, independent of the locale that std::isalpha would consult.
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Runs of spaces, tabs, line ends and no-break spaces become one space; the
// ends are trimmed.
std::string collapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // pendingSpace is set only once text has been written and acted on only before a later
  // character, so leading and trailing runs vanish: "  a \t b " gives "a b".
  bool pendingSpace = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!space && c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      space = true;  // U+00A0 in UTF-8
      // The second byte of the pair is consumed here, so the pair counts as one space.
      ++i;
    }
    if (space) {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out.push_back(' ');
    pendingSpace = false;
    out.push_back(c);
  }
  return out;
}

// Searching resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

// Verse text as the reader and the search window want it: plain ASCII
// punctuation for apostrophes and quotes, no pilcrows, no brackets (the text
// brackets a few added words, as in "[but] he that acknowledgeth"), "ae" for
// "æ".
std::string foldVerseTypography(std::string_view text) {
  std::string out(text);
  // Text holding none of these lead bytes or brackets cannot contain anything replaced below, so
  // it is returned without the passes.
  if (out.find_first_of("\xC2\xC3\xE2[]") == std::string::npos) return out;
  std::erase(out, '[');
  std::erase(out, ']');
  replaceAll(out, "\xC2\xB6", "");          // ¶
  replaceAll(out, "\xE2\x80\x98", "'");     // ‘
  replaceAll(out, "\xE2\x80\x99", "'");     // ’
  replaceAll(out, "\xE2\x80\x9C", "\"");    // “
  replaceAll(out, "\xE2\x80\x9D", "\"");    // ”
  replaceAll(out, "\xC3\xA6", "ae");        // æ
  replaceAll(out, "\xC3\x86", "Ae");        // Æ
  return out;
}

// The Strong's numbers of a lemma attribute ("strong:H0430 lemma.TR:x"), in
// the order written; other lemma kinds are ignored.
std::vector<long> strongsNumbers(std::string_view lemma) {
  std::vector<long> numbers;
  // Items are split on spaces, and only those starting "strong:" count; one letter after the
  // prefix is dropped, so "strong:H0430" gives 430, while "strong:H0" or "strong:Hx" gives
  // nothing.
  std::size_t i = 0;
  while (i < lemma.size()) {
    while (i < lemma.size() && lemma[i] == ' ') ++i;
    std::size_t end = lemma.find(' ', i);
    if (end == std::string_view::npos) end = lemma.size();
    std::string_view item = lemma.substr(i, end - i);
    i = end;
    constexpr std::string_view kStrong = "strong:";
    if (item.substr(0, kStrong.size()) != kStrong) continue;
    item.remove_prefix(kStrong.size());
    if (!item.empty() && isAsciiLetter(item[0])) item.remove_prefix(1);
    long value = 0;
    std::size_t digits = 0;
    // At most nine digits are read, which keeps the value below 1,000,000,000 and so within a
    // 32-bit long.
    while (digits < item.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(item[digits])))
      value = value * 10 + (item[digits++] - '0');
    if (digits > 0 && value > 0) numbers.push_back(value);
  }
  return numbers;
}

// Upper-cases the divine name up to a possessive apostrophe ("Jah" "JAH",
// "LORD's" stays).
std::string divineCaps(std::string_view text, bool& possessive) {
  // possessive is passed by reference and outlives one call, so once an apostrophe appears, later
  // text pieces of the same divine name also stay as written; verseText clears it when an
  // outermost divineName opens.
  std::string out(text);
  for (char& c : out) {
    if (c == '\'') possessive = true;
    if (!possessive && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string verseText(std::string_view osis, VerseForm form) {
  // One open element: drop and divine record whether opening it raised dropDepth or divineDepth,
  // so closing it lowers just those counts; numbers holds a w element's Strong's numbers until it
  // closes.
  struct Frame {
    std::string_view name;
    bool drop = false;
    bool divine = false;
    std::vector<long> numbers;
  };
  std::vector<Frame> stack;
  // Counts rather than flags, because notes and divine names can nest.
  int dropDepth = 0;
  int divineDepth = 0;
  bool possessive = false;
  std::string out;
  out.reserve(osis.size());
  std::vector<long> pending;  // numbers waiting for the end of their word

  // A number waits while its word goes on: "tear</w>s" is "tears 1144",
  // "God</w>-<w>ward</w>" is "God-ward 2316 4314".
  auto isWordChar = [](char c) { return isAsciiLetter(c) || c == '\'' || c == '-'; };
  // Each number is written after a space at the current end of the output.
  auto flush = [&] {
    for (long n : pending) {
      out.push_back(' ');
      out += std::to_string(n);
    }
    pending.clear();
  };
  auto put = [&](std::string_view raw) {
    std::string text = foldVerseTypography(raw);
    if (divineDepth > 0) text = divineCaps(text, possessive);
    for (char c : text) {
      // A pending number waits while the next character continues the word: with 1144 waiting
      // after "tear</w>", the "s" follows a letter and is written first, then the space after it
      // flushes " 1144", giving "tears 1144 ".
      if (!pending.empty() && !(isWordChar(c) && !out.empty() && isWordChar(out.back()))) flush();
      out.push_back(c);
    }
  };

  MarkupReader reader(osis);
  MarkupToken token;
  while (reader.next(token)) {
    switch (token.kind) {
      case MarkupToken::Kind::Text:
        // Text inside a note or title is skipped entirely.
        if (dropDepth == 0) put(token.text);
        break;
      case MarkupToken::Kind::Open: {
        Frame frame;
        frame.name = token.name;
        if (token.name == "note" || token.name == "title") {
          frame.drop = true;
          ++dropDepth;
        } else if (token.name == "divineName") {
          frame.divine = true;
          // Only the outermost divine name clears possessive; a nested one carries on its state.
          if (divineDepth++ == 0) possessive = false;
        } else if (token.name == "w" && form == VerseForm::Strongs) {
          frame.numbers = strongsNumbers(attribute(token.attrs, "lemma").value_or(""));
        }
        stack.push_back(std::move(frame));
        break;
      }
      case MarkupToken::Kind::Close: {
        // The nearest open element of that name is searched from the top of the stack.
        auto match = std::find_if(stack.rbegin(), stack.rend(),
                                  [&](const Frame& f) { return f.name == token.name; });
        if (match == stack.rend()) break;  // a stray end tag
        // keep is the count of frames below the match, so the match and any elements opened inside
        // it and left unclosed are popped together.
        std::size_t keep = std::size_t(stack.rend() - match) - 1;
        while (stack.size() > keep) {
          Frame& f = stack.back();
          if (f.drop) --dropDepth;
          if (f.divine) --divineDepth;
          // Each frame's dropDepth is lowered first, so numbers from a word closed inside a note
          // are discarded, while the numbers of words outside notes join the pending list to
          // follow their word.
          if (dropDepth == 0) pending.insert(pending.end(), f.numbers.begin(), f.numbers.end());
          stack.pop_back();
        }
        break;
      }
      case MarkupToken::Kind::Empty:
        // Empty elements inside notes or titles add nothing.
        if (dropDepth > 0) break;
        if (token.name == "w") {
          // An empty w carries numbers but no text; its numbers join the pending list and follow
          // the word in progress.
          if (form == VerseForm::Strongs) {
            auto numbers = strongsNumbers(attribute(token.attrs, "lemma").value_or(""));
            pending.insert(pending.end(), numbers.begin(), numbers.end());
          }
        } else {
          put(" ");  // milestones (line, paragraph, chapter ends) part words
        }
        break;
    }
  }
  // Numbers still waiting at the end go after the last word.
  flush();
  // Collapsing last removes the doubled and leading spaces that milestones and flushes can leave.
  return collapseSpaces(out);
}

std::string toPlainCp1252(std::string_view utf8) {
  // Pure ASCII reads the same in Windows-1252, so it skips the Unicode work.
  bool ascii = std::all_of(utf8.begin(), utf8.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::string(utf8);

  // Composing first lets a letter written as base plus combining mark map to one precomposed
  // code-page byte.
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))
                     .normalized(QString::NormalizationForm_C);
  std::string out;
  out.reserve(utf8.size());
  for (char32_t ch : text.toUcs4()) {
    int byte = platform::unicodeToCp1252(ch);
    if (byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    switch (ch) {  // signs with a customary plain spelling
      case 0x201B: case 0x02BB: case 0x02BF: out.push_back('`'); continue;   // ayin
      case 0x02BC: case 0x02BE: out.push_back('\''); continue;              // aleph
      case 0x2010: case 0x2011: case 0x2012: case 0x2212: out.push_back('-'); continue;
      case 0x2015: out.push_back('\x97'); continue;                        // as an em dash
      case 0x2032: out.push_back('\''); continue;
      case 0x2033: out.push_back('"'); continue;
      default: break;
    }
    // A character the code page lacks is split into its base and marks.
    QString one = QString::fromUcs4(&ch, 1);
    QString decomposed = one.normalized(QString::NormalizationForm_D);
    QList<uint> parts = decomposed.toUcs4();
    std::optional<int> found;
    // Only a base that is a code-page letter is tried; marks are removed from the first one after
    // the base onward, and the first removal whose recomposition is one code-page character
    // decides.
    if (parts.size() > 1 && platform::unicodeToCp1252(parts[0]) >= 0 && QChar::isLetter(parts[0])) {
      // Keep what the code page can show: drop one mark at a time ("ḗ" is
      // e + macron + acute: without the macron it is "é"), else the base.
      for (qsizetype skip = 1; skip < parts.size() && !found; ++skip) {
        QList<uint> rest = parts;
        rest.removeAt(skip);
        QString composed =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(rest.constData()), rest.size())
                .normalized(QString::NormalizationForm_C);
        QList<uint> c = composed.toUcs4();
        if (c.size() == 1 && platform::unicodeToCp1252(c[0]) >= 0) found = platform::unicodeToCp1252(c[0]);
      }
      if (!found) found = platform::unicodeToCp1252(parts[0]);
    }
    if (found) {
      out.push_back(static_cast<char>(*found));
      continue;
    }
    // Compatibility forms (ligatures, full-width letters) spelled out.
    QString compat = one.normalized(QString::NormalizationForm_KD);
    std::string spelled;
    // ok starts false when decomposition changed nothing, so a character without a compatibility
    // form is refused here; any part outside the code page also refuses the spelling.
    bool ok = compat != one;
    for (char32_t part : compat.toUcs4()) {
      int b = platform::unicodeToCp1252(part);
      if (b < 0) {
        ok = false;
        break;
      }
      spelled.push_back(static_cast<char>(b));
    }
    if (ok) {
      out += spelled;
      continue;
    }
    // Unmapped letters and marks are dropped without a trace; any other sign left is written as
    // "?".
    if (QChar::isLetter(ch) || QChar::isMark(ch)) continue;  // another script
    out.push_back('?');
  }
  return out;
}

namespace {

// "H433" for a reference element: its own text when that is already a
// number with H or G, else the language of its target and the number.
std::string referenceText(std::string_view target, std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  auto digitsOnly = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  auto trimZeros = [](std::string_view s) {
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    return std::string(s);
  };
  // Text such as "H0433" wins and loses its leading zeros, giving "H433"; trimZeros keeps the last
  // digit, so "G0" stays "G0".
  if (t.size() >= 2 && (t[0] == 'H' || t[0] == 'G') && digitsOnly(t.substr(1)))
    return std::string(1, t[0]) + trimZeros(t.substr(1));

  // Otherwise the digits after the target's last colon are used, with H or G chosen by whether the
  // part before the colon names Hebrew or Greek; with neither, the element's own text is returned
  // untrimmed.
  std::size_t colon = target.rfind(':');
  if (colon != std::string_view::npos && digitsOnly(target.substr(colon + 1))) {
    std::string_view work = target.substr(0, colon);
    std::string number = trimZeros(target.substr(colon + 1));
    if (work.find("Hebrew") != std::string_view::npos) return "H" + number;
    if (work.find("Greek") != std::string_view::npos) return "G" + number;
  }
  return std::string(text);
}

// The older plain form "see HEBREW for 0433" / "see GREEK for 3056".
std::string plainReferences(std::string line) {
  // Lines holding neither word skip the regular expression.
  if (line.find("HEBREW") == std::string::npos && line.find("GREEK") == std::string::npos) return line;
  // Leading zeros fall outside the captured digits, so "see HEBREW for 0433" becomes "see H433".
  static const std::regex kPlain(R"(\b(HEBREW|GREEK) for 0*([0-9]+))");
  std::string out;
  auto begin = std::sregex_iterator(line.begin(), line.end(), kPlain);
  // last marks the end of the previous match, so the text between matches and after the last one
  // is copied unchanged.
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.append(line, last, std::size_t(m.position(0)) - last);
    out += (m[1] == "HEBREW" ? "H" : "G");
    out += m[2].str();
    last = std::size_t(m.position(0) + m.length(0));
  }
  out.append(line, last, std::string::npos);
  return out;
}

}  // namespace

std::vector<std::string> entryLines(std::string_view markup, Lexicon lexicon) {
  struct Frame {
    std::string_view name;
    bool drop = false;
    bool ref = false;
    std::string target;
  };
  std::vector<Frame> stack;
  int dropDepth = 0;
  int refDepth = 0;
  std::string refText;
  // raw starts with one line that text is appended to; each paragraph or division end, and each
  // line break outside a reference, starts a new one, and lines left empty are discarded at the
  // end.
  std::vector<std::string> raw(1);

  MarkupReader reader(markup);
  MarkupToken token;
  while (reader.next(token)) {
    switch (token.kind) {
      case MarkupToken::Kind::Text: {
        if (dropDepth > 0) break;
        std::string text = token.text;
        // The Hebrew module writes the sin (ś) of its transliterations as
        // a Greek omega with tonos.
        if (lexicon == Lexicon::Hebrew) replaceAll(text, "\xCF\x8E", "s");
        (refDepth > 0 ? refText : raw.back()) += text;
        break;
      }
      case MarkupToken::Kind::Open: {
        Frame frame;
        frame.name = token.name;
        if (token.name == "orth") {
          // The headword in the original script and its beta-code spelling
          // give way to the transliteration (type="trans").
          frame.drop = attribute(token.attrs, "type").value_or("") != "trans";
        } else if (token.name == "note") {
          frame.drop = true;
        } else if (token.name == "ref" && dropDepth == 0) {
          auto target = attribute(token.attrs, "target");
          // A reference without a target is kept as plain text.
          if (target) {
            frame.ref = true;
            frame.target = *target;
            // Only the outermost reference clears the collected text, so nested references add to
            // one text.
            if (refDepth++ == 0) refText.clear();
          }
        }
        // A headword orth other than the transliteration, and every note, raise the drop count
        // until they close.
        if (frame.drop) ++dropDepth;
        stack.push_back(std::move(frame));
        break;
      }
      case MarkupToken::Kind::Close: {
        auto match = std::find_if(stack.rbegin(), stack.rend(),
                                  [&](const Frame& f) { return f.name == token.name; });
        if (match == stack.rend()) break;
        std::size_t keep = std::size_t(stack.rend() - match) - 1;
        while (stack.size() > keep) {
          Frame& f = stack.back();
          if (f.drop) --dropDepth;
          // When the outermost reference closes, one number, derived from its own target and all
          // the text collected inside, is written to the current line.
          if (f.ref && --refDepth == 0) raw.back() += referenceText(f.target, refText);
          stack.pop_back();
        }
        // A paragraph or division ends its line, outside dropped parts only.
        if ((token.name == "p" || token.name == "div") && dropDepth == 0) raw.emplace_back();
        break;
      }
      case MarkupToken::Kind::Empty:
        if (dropDepth == 0 && (token.name == "lb" || token.name == "br")) {
          // A break inside a reference becomes a space so the reference text stays whole.
          if (refDepth > 0) refText += ' ';
          else raw.emplace_back();
        }
        break;
    }
  }
  // A reference still open at the end adds its collected text as it stands, unconverted.
  if (refDepth > 0 && !stack.empty()) raw.back() += refText;  // a reference left open

  std::vector<std::string> lines;
  for (const std::string& line : raw) {
    // Spaces are collapsed before the plain-form references are rewritten, so the pattern meets
    // single spaces.
    std::string clean = plainReferences(collapseSpaces(line));
    if (!clean.empty()) lines.push_back(std::move(clean));
  }
  return lines;
}

// A line of five characters or fewer holding a digit, such as "433" or "v. 2", is taken as a stray
// number line.
bool looksLikeNumberLine(std::string_view line) {
  return line.size() <= 5 &&
         std::any_of(line.begin(), line.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<std::string> fixShortLines(std::vector<std::string> lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (!looksLikeNumberLine(line)) {
      out.push_back(std::move(line));
    } else if (!out.empty()) {
      out.back() += ' ';
      out.back() += line;
    } else if (i + 1 < lines.size()) {
      // With nothing before it, the number is carried onto the start of the next line, which is
      // then judged in its own turn.
      lines[i + 1] = line + ' ' + lines[i + 1];
    } else {
      // A number line standing alone as the last line is kept.
      out.push_back(std::move(line));
    }
  }
  // What joining left short (or a line alone) is padded.
  for (std::string& line : out)
    if (looksLikeNumberLine(line)) line.resize(6, ' ');
  return out;
}

std::string strayDigitCommas(std::string_view line) {
  auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  out.reserve(line.size() + 8);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A "6" right after a lower-case letter or ")" and not followed by another digit is taken as a
    // comma.
    const bool stray = c == '6' && i > 0 && (isLower(line[i - 1]) || line[i - 1] == ')') &&
                       (i + 1 == line.size() || !isDigit(line[i + 1]));
    if (!stray) {
      out.push_back(c);
      continue;
    }
    const char next = i + 1 < line.size() ? line[i + 1] : ' ';
    // Before ";", ",", ":" or "." the stray digit is dropped; otherwise it becomes "," with a
    // space added unless a space or ")" follows, so both "word6 next" and "word6next" become
    // "word, next".
    if (next == ';' || next == ',' || next == ':' || next == '.') continue;
    out.push_back(',');
    if (next != ' ' && next != ')') out.push_back(' ');
  }
  return out;
}

std::vector<std::string> entryFileLines(std::string_view markup, Lexicon lexicon) {
  std::vector<std::string> lines;
  for (const std::string& utf8 : entryLines(markup, lexicon)) {
    // Dropped script can leave gaps: "(פּנה {pâneh}" is "( {pâneh}".
    std::string line = collapseSpaces(toPlainCp1252(utf8));
    if (lexicon == Lexicon::Hebrew) line = strayDigitCommas(line);
    // "( " and " )" are closed up first so that an emptied pair such as "( )" becomes "()" and is
    // then removed.
    replaceAll(line, "( ", "(");
    replaceAll(line, " )", ")");
    replaceAll(line, "()", "");
    line = collapseSpaces(line);
    if (line.empty()) continue;
    char first = line.front();
    // A line starting with ",", ";", ":", "." or ")" belongs to the previous line and is appended
    // to it without a space.
    bool continues = first == ',' || first == ';' || first == ':' || first == '.' || first == ')';
    if (continues && !lines.empty()) {
      lines.back() += line;
    } else {
      lines.push_back(std::move(line));
    }
  }
  // Short number lines are fixed last, after the joining above.
  return fixShortLines(std::move(lines));
}

// Works like collapseSpaces, but without the no-break-space rule, so a UTF-8 no-break space is
// kept as its two bytes.
std::string collapseWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      pending = !out.empty();
      continue;
    }
    if (pending) out.push_back(' ');
    pending = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace lumen::databuilder

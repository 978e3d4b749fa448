/*
 * Builds the topic entries of Easton's, Nave's and Torrey's works. Each source is parsed, then
 * numberedEntries gives every entry an id in its work's range and fills a HeadwordResolver with
 * its names. The entries' lines are rendered only after that, so a cross reference can point to a
 * later entry. Rendering makes Windows-1252 RTF fragments in which each resolved name becomes a
 * coloured run from blueReference, through crossReferenceRtf and, for names spelled out in running
 * text, linkSpelledReferences. linkRepeatedHeadwords then chains entries that share a headword,
 * and indexFile and dataFile write the results.
 */
#include "tools/databuilder/reference.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

#include "data/books.h"
#include "platform/textfile.h"
#include "tools/databuilder/clean.h"
#include "tools/databuilder/fixedlines.h"
#include "tools/databuilder/markup.h"

namespace lumen::databuilder {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Runs of white space as one space, ends trimmed.

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  // The search resumes after the inserted text, so that text is never searched again and a `to`
  // containing `from` cannot loop. Replacing "$$" with "$ $" turns "a$$b" into "a$ $b".
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}

// Runs of white space as one space, a space at either end kept as one.
std::string collapseKeepEnds(std::string_view text) {
  // " a  b" gives " a b". Text made only of white space gives a single " ", and empty text gives
  // nothing.
  if (text.empty()) return {};
  bool lead = isSpace(text.front());
  bool tail = isSpace(text.back());
  std::string body = collapseWhitespace(text);
  if (body.empty()) return " ";
  return (lead ? " " : "") + body + (tail ? " " : "");
}

// Appends a run of RTF text whose spaces are already collapsed: its leading
// space is dropped at the start of the line and after a space of the line,
// except after a space that only ends a control word ("\\cf0 "), which
// shows nothing.
void appendRun(std::string& line, std::string_view run) {
  // After "\\cf1 T0000001 Moses\\cf0 ", the run " [1]" keeps its space, because the space there
  // only closes the control word. After "word ", the leading space would be dropped.
  if (run.starts_with(' ') && (line.empty() || (line.ends_with(' ') && !line.ends_with("\\cf0 "))))
    run.remove_prefix(1);
  line += run;
}

// A finished line: no space at its ends (but the one that ends a closing
// "\\cf0 " stays), no "$$", which would start an entry.
std::string tidyLine(std::string line) {
  std::size_t lead = 0;
  while (lead < line.size() && line[lead] == ' ') ++lead;
  line.erase(0, lead);
  while (line.ends_with(' ') && !line.ends_with("\\cf0 ")) line.pop_back();
  replaceAll(line, "$$", "$ $");
  return line;
}

}  // namespace

// Each work's ids start from its own base. Easton's run from 1, Nave's from 5000001 and Torrey's
// from 8000001, and they stay apart as long as a work has fewer entries than the gap to the next
// base.
int idBase(Work work) {
  switch (work) {
    case Work::Easton: return 0;
    case Work::Nave: return 5000000;
    case Work::Torrey: return 8000000;
  }
  return 0;
}

std::string topicId(Work work, int ordinal) {
  char buffer[16];
  // "T" is followed by seven zero-padded digits. Easton ordinal 1 gives "T0000001", and Nave
  // ordinal 12 gives "T5000012".
  std::snprintf(buffer, sizeof buffer, "T%07d", idBase(work) + ordinal);
  return buffer;
}

std::string rtfEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Backslash and braces are the RTF special characters, so "{x}" becomes "\\{x\\}".
    if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

std::string blueReference(std::string_view id, std::string_view headword) {
  // With "T0000001" and "Aaron" this gives "\\cf1 T0000001 Aaron\\cf0 ". The id is not escaped,
  // since topicId makes only a letter and digits.
  std::string out = "\\cf1 ";
  out += id;
  out += ' ';
  out += rtfEscape(headword);
  out += "\\cf0 ";
  return out;
}

// --- HeadwordResolver ---------------------------------------------------

namespace {

// Builds the key that both add and find use. White space is collapsed, trailing full stops and
// spaces are dropped, enclosing double quotes are removed repeatedly, and the result is
// upper-cased. "  aaron. " and "\"Aaron\"" both give "AARON".
std::string normalisedName(std::string_view name) {
  std::string text = collapseWhitespace(name);
  std::string_view v = text;
  while (!v.empty() && (v.back() == '.' || v.back() == ' ')) v.remove_suffix(1);
  while (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = trim(v.substr(1, v.size() - 2));
  std::string key(v);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void HeadwordResolver::add(std::string_view name, const Target& target) {
  std::string key = normalisedName(name);
  // emplace leaves an existing key alone, so when two names normalise alike, the first one added
  // wins. A name that normalises to nothing is not stored.
  if (!key.empty()) byKey_.emplace(std::move(key), target);
}

const HeadwordResolver::Target* HeadwordResolver::exact(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : &it->second;
}

const HeadwordResolver::Target* HeadwordResolver::find(std::string_view name) const {
  std::string key = normalisedName(name);
  if (key.empty()) return nullptr;
  // Tries these forms in order: the key itself, hyphens as spaces, spaces as hyphens, "S" and "ES"
  // added, and a trailing "ES" or "S" removed. "BOXES" reaches "BOX" by dropping "ES", and
  // "PRIESTS" reaches "PRIEST" by dropping "S".
  std::vector<std::string> candidates = {key};
  std::string spaced = key, hyphened = key;
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  std::replace(hyphened.begin(), hyphened.end(), ' ', '-');
  candidates.push_back(spaced);
  candidates.push_back(hyphened);
  candidates.push_back(key + "S");
  candidates.push_back(key + "ES");
  if (key.size() > 3 && key.ends_with("ES")) candidates.push_back(key.substr(0, key.size() - 2));
  if (key.size() > 2 && key.ends_with('S')) candidates.push_back(key.substr(0, key.size() - 1));
  for (const std::string& c : candidates)
    if (const Target* t = exact(c)) return t;

  // The one headword that goes on from a form of the name with "," or " ".
  for (const std::string& c : candidates) {
    const Target* only = nullptr;
    bool several = false;
    for (std::string_view joint : {",", " "}) {
      std::string prefix = c + std::string(joint);
      // byKey_ is ordered, so all keys that begin with the prefix lie together from lower_bound
      // on. "ISRAEL" finds "ISRAEL, KINGDOM OF" through the prefix "ISRAEL,".
      for (auto it = byKey_.lower_bound(prefix); it != byKey_.end() && it->first.starts_with(prefix); ++it) {
        // Keys that share an id, such as a headword and its source name, count as one. Two
        // different ids make the name ambiguous.
        if (only != nullptr && only->id != it->second.id) several = true;
        only = &it->second;
      }
    }
    // The first candidate with any prefix match decides. A single target is returned, while
    // several give no link, and later candidates are not tried.
    if (only != nullptr) return several ? nullptr : only;
  }
  return nullptr;
}

// --- Cross references ------------------------------------------------------

std::string crossReferenceRtf(std::string_view utf8, const HeadwordResolver& resolver) {
  // The lead word and the final full stop are split off first, so they stay plain text around the
  // links.
  std::string text = collapseWhitespace(toPlainCp1252(utf8));
  std::string_view rest = text;

  // The lead word stays as written.
  std::string out;
  for (std::string_view lead : {"See also ", "see also ", "See ", "see "}) {
    if (rest.starts_with(lead)) {
      out += lead;
      rest.remove_prefix(lead.size());
      break;
    }
  }
  std::string_view end;
  if (rest.ends_with('.')) {
    end = ".";
    rest.remove_suffix(1);
  }

  // Names are parted by ";" and ","; a run of comma-parted pieces may be one
  // name ("ISRAEL, KINGDOM OF"), so the longest run that resolves wins.
  struct Piece {
    std::string_view text;
    char separator;  // the one after it, or '\0'
  };
  std::vector<Piece> pieces;
  std::size_t start = 0;
  // "ISRAEL, KINGDOM OF; JUDAH" gives the pieces "ISRAEL" (','), "KINGDOM OF" (';') and "JUDAH"
  // ('\0'). The pass at i == rest.size() closes the last piece.
  for (std::size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || rest[i] == ';' || rest[i] == ',') {
      pieces.push_back({trim(rest.substr(start, i - start)), i < rest.size() ? rest[i] : '\0'});
      start = i + 1;
    }
  }
  auto separatorText = [](char s) -> std::string_view {
    return s == ';' ? "; " : s == ',' ? ", " : "";
  };

  // A sense number after the name ("DARIUS [2]") is kept as text.
  auto splitSense = [](std::string_view name) {
    std::string_view sense;
    if (name.ends_with(']')) {
      std::size_t open = name.rfind('[');
      if (open != std::string_view::npos) {
        // "DARIUS [2]" is looked up as "DARIUS", and " [2]" follows the link as escaped text.
        sense = name.substr(open);
        name = trim(name.substr(0, open));
      }
    }
    return std::pair{name, sense};
  };

  std::size_t i = 0;
  while (i < pieces.size()) {
    bool done = false;
    // Tries the widest run starting at piece i first, then narrows down to piece i alone. In the
    // example above, j = 2 is refused because piece 1 ends in ';', so j = 1 tries "ISRAEL, KINGDOM
    // OF". If that resolves, i moves to 2 and "JUDAH" is tried alone.
    for (std::size_t j = pieces.size(); j-- > i && !done;) {
      if (j > i && pieces[j - 1].separator != ',') continue;  // only commas join
      bool joinable = true;
      for (std::size_t k = i; k < j; ++k) joinable = joinable && pieces[k].separator == ',';
      if (!joinable) continue;
      std::string name;
      for (std::size_t k = i; k <= j; ++k) {
        if (k > i) name += ", ";
        name += pieces[k].text;
      }
      auto [bare, sense] = splitSense(name);
      const HeadwordResolver::Target* target = resolver.find(bare);
      if (target == nullptr) continue;
      out += blueReference(target->id, target->headword);
      if (!sense.empty()) appendRun(out, " " + rtfEscape(sense));  // "Grove\\cf0  [1]"
      // The separator after the last joined piece follows the link, so the "; " between names
      // remains.
      appendRun(out, separatorText(pieces[j].separator));
      i = j + 1;
      done = true;
    }
    if (!done) {
      // An unresolved piece stays as escaped plain text with its separator, and the next piece
      // starts a fresh attempt.
      appendRun(out, rtfEscape(pieces[i].text));
      appendRun(out, separatorText(pieces[i].separator));
      ++i;
    }
  }
  // A full stop closes up to the name ("Moses\\cf0 ." shows "Moses.").
  while (out.ends_with(' ') && !out.ends_with("\\cf0 ")) out.pop_back();
  out += end;
  return out;
}

namespace {

// Text (Windows-1252) with the cross references it spells out in plain
// words ("(See PENNY.)", "see SIHON; OG") through crossReferenceRtf; `plain`
// makes RTF of the rest.
template <typename Plain>
std::string linkSpelledReferences(std::string_view text, const HeadwordResolver& resolver, Plain plain) {
  // Matches "See" or "see", an optional "also ", and upper-case names joined by ", ", "; " or a
  // space, with an optional full stop. Only ASCII capitals count as name letters.
  static const std::regex kSee(R"(\b[Ss]ee (also )?[A-Z][A-Z'-]+((, |; | )[A-Z][A-Z'-]+)*\.?)");
  if (text.find("ee ") == std::string_view::npos) return plain(text);  // the common case, quickly
  std::string out;
  auto begin = std::regex_iterator<std::string_view::const_iterator>(text.begin(), text.end(), kSee);
  std::size_t last = 0;
  // Text between matches goes through plain, and each match goes through crossReferenceRtf. "(See
  // PENNY.)" gives plain("("), the link text for "See PENNY.", and plain(")").
  for (auto it = begin; it != decltype(begin)(); ++it) {
    std::size_t at = std::size_t(it->position(0));
    out += plain(text.substr(last, at - last));
    out += crossReferenceRtf(it->str(0), resolver);
    last = at + std::size_t(it->length(0));
  }
  out += plain(text.substr(last));
  return out;
}

}  // namespace

// --- Easton's ---------------------------------------------------------------

std::vector<ZefaniaItem> parseEastonXml(std::string_view xml) {
  std::vector<ZefaniaItem> items;
  MarkupReader reader(xml);
  MarkupToken token;
  bool inItem = false;
  int descriptionDepth = 0;
  int seeDepth = 0;
  while (reader.next(token)) {
    switch (token.kind) {
      case MarkupToken::Kind::Open:
        if (token.name == "item") {
          // An item opened inside another (a damaged file) starts afresh:
          // nothing more goes into the one left open.
          items.emplace_back();
          // The headword comes from the item's id attribute. A missing attribute gives an empty
          // headword.
          items.back().headword = collapseWhitespace(attribute(token.attrs, "id").value_or(""));
          inItem = true;
          descriptionDepth = 0;
          seeDepth = 0;
        } else if (inItem && token.name == "description") {
          // Only the outermost description opens a paragraph. Nested ones are counted, so that
          // their close does not end it.
          if (descriptionDepth++ == 0) items.back().paragraphs.emplace_back();
        } else if (descriptionDepth > 0 && token.name == "see") {
          // The outermost see starts a cross-reference piece, which collects text until its close.
          if (seeDepth++ == 0) items.back().paragraphs.back().push_back({true, ""});
        }
        break;
      case MarkupToken::Kind::Close:
        if (token.name == "item") {
          inItem = false;
          descriptionDepth = 0;
          seeDepth = 0;
        } else if (inItem && token.name == "description" && descriptionDepth > 0) {
          --descriptionDepth;
        } else if (token.name == "see" && seeDepth > 0) {
          // When the outermost see closes, a new plain piece is started, so the text that follows
          // is not taken into the reference.
          if (--seeDepth == 0) items.back().paragraphs.back().push_back({false, ""});
        }
        break;
      case MarkupToken::Kind::Text:
        if (descriptionDepth > 0) {
          auto& paragraph = items.back().paragraphs.back();
          // Text that comes before any see needs a first plain piece to go into.
          if (paragraph.empty()) paragraph.push_back({false, ""});
          paragraph.back().text += token.text;
        }
        break;
      case MarkupToken::Kind::Empty:
        break;
    }
  }
  // Drop empty pieces and paragraphs.
  for (ZefaniaItem& item : items) {
    // Pieces that hold only white space are removed, cross references included. A paragraph left
    // with no pieces is removed as well.
    for (auto& paragraph : item.paragraphs)
      std::erase_if(paragraph, [](const ZefaniaItem::Piece& p) { return trim(p.text).empty(); });
    std::erase_if(item.paragraphs, [](const auto& p) { return p.empty(); });
  }
  return items;
}

namespace {

// "_word_" as italics; an odd underscore stays.
std::string underscoreItalics(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('_', i);
    std::size_t close = open == std::string_view::npos ? open : text.find('_', open + 1);
    // Underscores pair up from the left, so "a _b_ c" gives "a {\\i b} c". When there is no
    // closing underscore, or the two underscores are adjacent, everything from that point is
    // copied unchanged.
    if (close == std::string_view::npos || close == open + 1) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, open - i));
    out += "{\\i ";
    out.append(text.substr(open + 1, close - open - 1));
    out += '}';
    i = close + 1;
  }
  return out;
}

}  // namespace

std::string eastonParagraphRtf(const std::vector<ZefaniaItem::Piece>& paragraph,
                               const HeadwordResolver& resolver) {
  std::string line;
  for (const ZefaniaItem::Piece& piece : paragraph) {
    if (piece.crossReference) {
      // "(See MOSES.)": the reference follows the text's own space, if any.
      std::string ref = crossReferenceRtf(piece.text, resolver);
      // A space goes before the reference unless the line already ends in a space or "(". So "("
      // stays right before "See".
      if (!ref.empty() && !line.empty() && !line.ends_with(' ') && !line.ends_with('(')) line += ' ';
      line += ref;
    } else {
      // Escaping comes first, so the braces that underscoreItalics adds are not escaped.
      auto plain = [](std::string_view t) { return underscoreItalics(rtfEscape(t)); };
      // The ends are kept as single spaces, so appendRun joins this run to its neighbours with at
      // most one space.
      appendRun(line, linkSpelledReferences(collapseKeepEnds(toPlainCp1252(piece.text)), resolver, plain));
    }
  }
  return tidyLine(std::move(line));
}

// --- Torrey's ---------------------------------------------------------------

namespace {

// Quotation marks that went through two wrong decodings on their way into
// the file.
std::string mendQuotes(std::string text) {
  // Each of these byte runs is replaced wherever it occurs by a plain quote character. Headwords,
  // section titles and cross references all pass through this.
  replaceAll(text, "\xC3\x83\xC2\xA2\xC3\xA2\xE2\x80\x9A\xC2\xAC\xC3\x85\xE2\x80\x9C", "\"");  // Ã¢â‚¬Å“
  replaceAll(text, "\xC3\x83\xC2\xA2\xC3\xA2\xE2\x80\x9A\xC2\xAC?", "\"");                    // Ã¢â‚¬?
  replaceAll(text, "\xC3\x83\xC2\xA2\xC3\xA2\xE2\x80\x9A\xC2\xAC\xE2\x84\xA2", "'");          // Ã¢â‚¬â„¢
  replaceAll(text, "\xC3\x82\xC2\xBB", "\"");                                               // Â»
  replaceAll(text, "\xC3\x82\xC2\xAB", "\"");                                               // Â«
  return text;
}

}  // namespace

std::vector<TorreyTopic> parseTorreyXml(std::string_view xml) {
  std::vector<TorreyTopic> topics;
  // A stack of the open description sections, innermost last. A new section goes into the
  // innermost section's children, or into the topic's sections when no section is open.
  std::vector<TorreyTopic::Section*> open;  // the sections being read
  MarkupReader reader(xml);
  MarkupToken token;
  bool inItem = false;
  bool inTitle = false;
  bool inSee = false;
  std::string run;
  while (reader.next(token)) {
    switch (token.kind) {
      case MarkupToken::Kind::Open:
        if (token.name == "item") {
          topics.emplace_back();
          topics.back().headword = collapseWhitespace(mendQuotes(attribute(token.attrs, "id").value_or("")));
          inItem = true;
          // Cleared at each item, because adding to topics may move earlier topics, and the stack
          // must never point into another topic.
          open.clear();
          inTitle = inSee = false;
        } else if (inItem && token.name == "description") {
          auto& list = open.empty() ? topics.back().sections : open.back()->children;
          list.emplace_back();
          // While a section is open, only its own child list grows. The lists that hold its
          // ancestors do not change meanwhile, so the stacked pointers stay valid.
          open.push_back(&list.back());
        } else if (!open.empty() && token.name == "title") {
          inTitle = true;
          run.clear();
        } else if (!open.empty() && token.name == "see") {
          inSee = true;
          run.clear();
        }
        break;
      case MarkupToken::Kind::Close:
        if (token.name == "item") {
          inItem = false;
          open.clear();
          inTitle = inSee = false;
        } else if (token.name == "description" && !open.empty()) {
          // A title or cross reference left open ends with its section.
          open.pop_back();
          inTitle = inSee = false;
        } else if (token.name == "title" && inTitle) {
          inTitle = false;
          // A second title in the same section replaces the first.
          open.back()->title = collapseWhitespace(mendQuotes(run));
        } else if (token.name == "see" && inSee) {
          inSee = false;
          std::string see = collapseWhitespace(mendQuotes(run));
          if (!see.empty()) open.back()->crossReferences.push_back(see);
        }
        break;
      case MarkupToken::Kind::Text:
        // Text is collected only inside title and see. Other text in a section is dropped.
        if (inTitle || inSee) run += token.text;
        break;
      case MarkupToken::Kind::Empty:
        if (!open.empty() && token.name == "reflink") {
          // Each self-closing reflink adds its raw mscope value. scopeReference turns it into a
          // readable reference later.
          if (auto scope = attribute(token.attrs, "mscope")) open.back()->scopes.push_back(*scope);
        }
        break;
    }
  }
  return topics;
}

namespace {

// "Ps" and "Pr" read better than the verse-key prefixes "Psalms" and
// "Proverb"; every other book keeps its prefix ("Ge", "J'g", "M't").
std::string_view shortBookForm(int book) {
  if (book < 1 || book > 66) return {};
  auto old = data::books(data::Testament::Old);
  // Books are numbered 1 to 66 across both testaments. Numbers up to the size of the Old list
  // index that list, and larger ones index the New list after subtracting that size.
  std::string_view prefix = book <= int(old.size())
                                ? old[std::size_t(book) - 1].prefix
                                : data::books(data::Testament::New)[std::size_t(book) - old.size() - 1].prefix;
  if (prefix == "Psalms") return "Ps";
  if (prefix == "Proverb") return "Pr";
  return prefix;
}

bool isVersePart(std::string_view s) {
  if (s.empty()) return false;
  bool digit = false;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    else if (c != '-') return false;
  }
  // Accepts digits and hyphens with at least one digit and no hyphen at either end. "5" and "3-5"
  // pass, while "-5" and "" fail.
  return digit && s.front() != '-' && s.back() != '-';
}

}  // namespace

// mscope has the form "book;chapter" or "book;chapter;verses". "19;23;1-6" gives the short form of
// book 19 followed by " 23:1-6". Any other shape gives nothing.
std::optional<std::string> scopeReference(std::string_view mscope) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= mscope.size(); ++i) {
    if (i == mscope.size() || mscope[i] == ';') {
      parts.push_back(trim(mscope.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  int book = 0;
  for (char c : parts[0]) {
    // Stopping once book passes 100 keeps a long run of digits from overflowing. An empty book
    // part leaves 0, which shortBookForm rejects.
    if (!std::isdigit(static_cast<unsigned char>(c)) || book > 100) return std::nullopt;
    book = book * 10 + (c - '0');
  }
  std::string_view form = shortBookForm(book);
  if (form.empty()) return std::nullopt;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (!isVersePart(parts[i])) return std::nullopt;
  std::string out(form);
  out += ' ';
  out += parts[1];
  if (parts.size() == 3) {
    out += ':';
    out += parts[2];
  }
  return out;
}

namespace {

void addSectionLines(const TorreyTopic::Section& section, int depth, const HeadwordResolver& resolver,
                     std::vector<std::string>& lines) {
  // Three spaces per level of depth. torreyLines keeps this indent when it tidies the lines.
  std::string indent(std::size_t(depth) * 3, ' ');
  auto seeLine = [&](const std::string& name) {
    return indent + crossReferenceRtf("See " + name, resolver);
  };
  // "See Prayer" with the cross reference "Prayer" and nothing else.
  bool onlySee = section.scopes.empty() && section.crossReferences.size() == 1 &&
                 section.children.empty() &&
                 (section.title.empty() || section.title == "See " + section.crossReferences[0]);
  // A section that only repeats its one cross reference becomes a single link line, rather than a
  // title line plus a link line.
  if (onlySee) {
    lines.push_back(seeLine(section.crossReferences[0]));
    return;
  }
  // Lines come in this order: the title, then the section's scope references joined by "; ", then
  // one link line per cross reference, then the children one level deeper.
  if (!section.title.empty()) lines.push_back(indent + rtfEscape(toPlainCp1252(section.title)));
  std::string refs;
  for (const std::string& scope : section.scopes) {
    auto ref = scopeReference(scope);
    // A scope that scopeReference cannot read is left out without notice.
    if (!ref) continue;
    if (!refs.empty()) refs += "; ";
    refs += *ref;
  }
  if (!refs.empty()) lines.push_back(indent + refs);
  for (const std::string& name : section.crossReferences) lines.push_back(seeLine(name));
  for (const TorreyTopic::Section& child : section.children) addSectionLines(child, depth + 1, resolver, lines);
}

}  // namespace

std::vector<std::string> torreyLines(const TorreyTopic& topic, const HeadwordResolver& resolver) {
  std::vector<std::string> lines;
  for (const TorreyTopic::Section& section : topic.sections) addSectionLines(section, 0, resolver, lines);
  // Keep the indent, tidy the rest.
  for (std::string& line : lines) {
    std::size_t lead = line.find_first_not_of(' ');
    // A line of nothing but spaces is cleared here and removed by the erase below.
    if (lead == std::string::npos) {
      line.clear();
      continue;
    }
    line = line.substr(0, lead) + tidyLine(line.substr(lead));
  }
  std::erase_if(lines, [](const std::string& l) { return l.empty(); });
  return lines;
}

// --- Nave's -----------------------------------------------------------------

std::vector<std::string> naveLines(std::string_view markup, const HeadwordResolver& resolver) {
  // The text of each line first; the module's cross references (<ref
  // target="Nave:PRIEST">PRIEST</ref>, HIGH) are then found in it as
  // written, so that the longest name that resolves wins.
  std::vector<std::string> lines(1);
  // Runs parallel to lines: entry k says whether line k gets the three-space indent in the output.
  std::vector<bool> indented(1, false);
  auto newLine = [&](bool indent) {
    lines.emplace_back();
    indented.push_back(indent);
  };
  int listDepth = 0;
  MarkupReader reader(markup);
  MarkupToken token;
  while (reader.next(token)) {
    switch (token.kind) {
      case MarkupToken::Kind::Text:
        lines.back() += token.text;
        break;
      case MarkupToken::Kind::Open:
        // An item starts an indented line, and closing a list starts an unindented one. An lb
        // breaks the line, and the new line is indented only inside a list. Text always goes to
        // the current last line.
        if (token.name == "item") newLine(true);
        else if (token.name == "list") ++listDepth;
        break;
      case MarkupToken::Kind::Close:
        if (token.name == "list") {
          if (listDepth > 0) --listDepth;
          newLine(false);
        }
        break;
      case MarkupToken::Kind::Empty:
        if (token.name == "lb") newLine(listDepth > 0);
        break;
    }
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The module opens its lines with an arrow, which the code page lacks.
    replaceAll(lines[i], "\xE2\x86\x92", " ");
    std::string text = collapseWhitespace(toPlainCp1252(lines[i]));
    std::string line =
        tidyLine(linkSpelledReferences(text, resolver, [](std::string_view t) { return rtfEscape(t); }));
    // Lines left empty after tidying are skipped. One example is the first line when the markup
    // starts with an item.
    if (line.empty()) continue;
    out.push_back(indented[i] ? "   " + line : line);
  }
  return out;
}

// --- Entries -----------------------------------------------------------------

namespace {

// Ids and headwords of a work's entries, and the resolver that finds them.
template <typename Source, typename Name>
std::vector<TopicEntry> numberedEntries(Work work, const std::vector<Source>& sources, Name sourceName,
                                        HeadwordResolver& resolver) {
  std::vector<TopicEntry> entries;
  entries.reserve(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    TopicEntry entry;
    // Ids follow source order from 1, so the same source always yields the same ids.
    entry.id = topicId(work, int(i) + 1);
    std::string source = collapseWhitespace(toPlainCp1252(sourceName(sources[i])));
    entry.headword = std::string(shippedHeadword(work, source));
    resolver.add(entry.headword, {entry.id, entry.headword});
    // The source name resolves to the entry too when it differs from the shipped headword. Since
    // add keeps the first entry for a key, an earlier entry keeps any name it shares with a later
    // one.
    if (entry.headword != source) resolver.add(source, {entry.id, entry.headword});
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The windows find an entry by its headword, which finds the first of two
// entries of the same headword; the first points on to the next.
void linkRepeatedHeadwords(std::vector<TopicEntry>& entries) {
  std::map<std::string, std::size_t> next;  // headword -> the later entry
  // Walking backwards, next holds the nearest later entry for each headword. Three entries headed
  // "ABEL" at 2, 5 and 9 give entry 2 a link to 5 and entry 5 a link to 9.
  for (std::size_t i = entries.size(); i-- > 0;) {
    auto it = next.find(entries[i].headword);
    if (it != next.end()) {
      const TopicEntry& later = entries[it->second];
      // The link goes after the entry's own lines, so this runs only after the lines are rendered.
      entries[i].lines.push_back("See also " + blueReference(later.id, later.headword));
    }
    next[entries[i].headword] = i;
  }
}

}  // namespace

std::vector<TopicEntry> eastonEntries(const std::vector<ZefaniaItem>& items) {
  HeadwordResolver resolver;
  auto entries = numberedEntries(Work::Easton, items, [](const ZefaniaItem& i) { return i.headword; }, resolver);
  // Every entry is in the resolver before any paragraph is rendered, so a reference to a later
  // entry still resolves.
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (const auto& paragraph : items[i].paragraphs) {
      std::string line = eastonParagraphRtf(paragraph, resolver);
      if (!line.empty()) entries[i].lines.push_back(std::move(line));
    }
  }
  linkRepeatedHeadwords(entries);
  return entries;
}

std::vector<TopicEntry> torreyEntries(const std::vector<TorreyTopic>& topics) {
  HeadwordResolver resolver;
  auto entries = numberedEntries(Work::Torrey, topics, [](const TorreyTopic& t) { return t.headword; }, resolver);
  // Torrey's and Nave's entries follow the same order: number all entries first, then render their
  // lines, then link repeated headwords.
  for (std::size_t i = 0; i < topics.size(); ++i) entries[i].lines = torreyLines(topics[i], resolver);
  linkRepeatedHeadwords(entries);
  return entries;
}

std::vector<TopicEntry> naveEntries(const std::vector<ModuleEntry>& moduleEntries) {
  HeadwordResolver resolver;
  auto entries = numberedEntries(Work::Nave, moduleEntries, [](const ModuleEntry& e) { return e.key; }, resolver);
  for (std::size_t i = 0; i < moduleEntries.size(); ++i)
    entries[i].lines = naveLines(moduleEntries[i].markup, resolver);
  linkRepeatedHeadwords(entries);
  return entries;
}

// --- Files -------------------------------------------------------------------

std::string indexFile(const std::vector<TopicEntry>& entries) {
  std::string out;
  for (const TopicEntry& e : entries) {
    // One line per entry, for example "T0000001 Aaron" followed by CR LF.
    out += e.id;
    out += ' ';
    out += e.headword;
    out += platform::kCrLf;
  }
  return out;
}

std::string dataFile(const std::vector<TopicEntry>& entries) {
  std::string out;
  for (const TopicEntry& e : entries) {
    // Each entry opens with "$$" and its id on one line, then its headword between backslashes on
    // the next. An entry with no lines still gets both of these lines.
    out += "$$";
    out += e.id;
    out += platform::kCrLf;
    out += '\\';
    out += e.headword;
    out += '\\';
    out += platform::kCrLf;
    for (const std::string& line : e.lines) {
      if (line.empty()) continue;
      out += line;
      out += platform::kCrLf;
    }
  }
  return out;
}

}  // namespace lumen::databuilder

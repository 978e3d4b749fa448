/*
 * Splits XML-like markup into tokens and never fails on bad input. MarkupReader::next walks a view
 * of the input and returns text runs, with character references decoded by decodeReferences, and
 * open, close and empty tags. The name and raw attribute text of a tag are views into that same
 * input, so the markup must outlive the tokens. attribute reads one value out of that raw
 * attribute text when asked. referenceValue turns a reference body into a code point, and
 * appendUtf8 writes that code point out as UTF-8 bytes.
 */
#include "tools/databuilder/markup.h"

#include <cctype>
#include <cstdint>

namespace lumen::databuilder {
namespace {

// Letters, '_' and ':' may begin a tag or attribute name. The cast to unsigned char keeps bytes
// above 0x7F valid arguments for isalpha.
bool isNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

bool isNameChar(char c) {
  return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Encodes one code point as 1 to 4 bytes chosen by its range. For example, 233 (0xE9) is below
// 0x800, so it gives 0xC0|(233>>6) = 0xC3 and then 0x80|(233&0x3F) = 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The character a reference body ("amp", "#233", "#xE9") stands for.
std::optional<std::uint32_t> referenceValue(std::string_view body) {
  if (body == "amp") return '&';
  if (body == "lt") return '<';
  if (body == "gt") return '>';
  if (body == "quot") return '"';
  if (body == "apos") return '\'';
  // Apart from the five named references, a body must be "#" followed by digits. A one-character
  // body such as "#" fails here.
  if (body.size() < 2 || body[0] != '#') return std::nullopt;
  int base = 10;
  std::size_t i = 1;
  if (body[1] == 'x' || body[1] == 'X') {
    base = 16;
    i = 2;
  }
  // "#x" with no digits is rejected, and so is a body with more than six digits. The six-digit
  // limit also keeps value far inside 32 bits before the range check below.
  if (i >= body.size() || body.size() - i > 6) return std::nullopt;
  std::uint32_t value = 0;
  for (; i < body.size(); ++i) {
    char c = body[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    // Example "#x41": base is 16, and the digits 4 and 1 give 4*16+1 = 65.
    value = value * std::uint32_t(base) + std::uint32_t(digit);
  }
  // Zero, values past 0x10FFFF and surrogate values are left undecoded.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

}  // namespace

std::string decodeReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '&') {
      std::size_t semi = text.find(';', i + 1);
      // Only bodies of up to nine characters are tried, so a ';' far along the text does not turn
      // a plain '&' into a reference. For "&amp;", semi - i is 4.
      if (semi != std::string_view::npos && semi - i <= 10) {
        if (auto cp = referenceValue(text.substr(i + 1, semi - i - 1))) {
          appendUtf8(out, *cp);
          i = semi + 1;
          continue;
        }
      }
    }
    // A '&' that starts no known reference is copied as written, and scanning resumes right after
    // it.
    out.push_back(text[i++]);
  }
  return out;
}

bool MarkupReader::next(MarkupToken& token) {
  while (!rest_.empty()) {
    if (rest_[0] != '<') {
      // Text up to the next '<' that starts a tag.
      std::size_t end = 0;
      // Example "a < b<i>": the first '<' is followed by a space and starts no tag, so end moves
      // past it, and the run stops at "<i>".
      while (end < rest_.size()) {
        std::size_t lt = rest_.find('<', end);
        if (lt == std::string_view::npos) {
          end = rest_.size();
          break;
        }
        char after = lt + 1 < rest_.size() ? rest_[lt + 1] : '\0';
        if (isNameStart(after) || after == '/' || after == '!' || after == '?') {
          end = lt;
          break;
        }
        end = lt + 1;  // a lone '<' is text
      }
      token = MarkupToken{};
      token.kind = MarkupToken::Kind::Text;
      token.text = decodeReferences(rest_.substr(0, end));
      rest_.remove_prefix(end);
      return true;
    }

    // The first '>' ends the tag, so a comment or processing instruction is skipped only up to its
    // first '>'.
    std::size_t gt = rest_.find('>');
    if (gt == std::string_view::npos) {  // a tag left open at the end
      rest_ = {};
      return false;
    }
    std::string_view tag = rest_.substr(1, gt - 1);
    rest_.remove_prefix(gt + 1);
    // "<>" and tags that start with '!' or '?' give no token, and the loop goes on to what follows
    // them.
    if (tag.empty() || tag[0] == '!' || tag[0] == '?') continue;

    token = MarkupToken{};
    if (tag[0] == '/') {
      token.kind = MarkupToken::Kind::Close;
      tag.remove_prefix(1);
    } else if (tag.back() == '/') {
      token.kind = MarkupToken::Kind::Empty;
      tag.remove_suffix(1);
    } else {
      token.kind = MarkupToken::Kind::Open;
    }
    // The name is the leading run of name characters. Everything after it is kept raw as attrs for
    // attribute().
    std::size_t n = 0;
    while (n < tag.size() && isNameChar(tag[n])) ++n;
    token.name = tag.substr(0, n);
    token.attrs = tag.substr(n);
    return true;
  }
  return false;
}

// Scans key=value pairs left to right and returns the first whose key equals name exactly, case
// included. A quoted value runs to the matching quote, or to the end if there is none. An unquoted
// value runs to the next white space.
std::optional<std::string> attribute(std::string_view attrs, std::string_view name) {
  std::size_t i = 0;
  while (i < attrs.size()) {
    while (i < attrs.size() && isSpace(attrs[i])) ++i;
    std::size_t start = i;
    while (i < attrs.size() && isNameChar(attrs[i])) ++i;
    std::string_view key = attrs.substr(start, i - start);
    while (i < attrs.size() && isSpace(attrs[i])) ++i;
    // A key with no '=' after it, such as a bare "checked", is passed over. When nothing was
    // consumed at all, the stray character is stepped over so the loop always advances.
    if (key.empty() || i >= attrs.size() || attrs[i] != '=') {
      if (i == start) ++i;  // skip a stray character
      continue;
    }
    ++i;
    while (i < attrs.size() && isSpace(attrs[i])) ++i;
    std::string_view value;
    if (i < attrs.size() && (attrs[i] == '"' || attrs[i] == '\'')) {
      char quote = attrs[i++];
      std::size_t close = attrs.find(quote, i);
      if (close == std::string_view::npos) close = attrs.size();
      value = attrs.substr(i, close - i);
      i = close + 1;
    } else {
      std::size_t vs = i;
      while (i < attrs.size() && !isSpace(attrs[i])) ++i;
      value = attrs.substr(vs, i - vs);
    }
    if (key == name) return decodeReferences(value);
  }
  return std::nullopt;
}

}  // namespace lumen::databuilder

/*
 * Reads and writes a line-based settings file of sections whose header line is followed by a fixed
 * number of value lines: seven for a window's font, one for its colour and one for its web
 * address. Each read loads and splits the whole file and matches headers as substrings of lines.
 * Each write goes through rewrite(), which copies every line and replaces the value lines after a
 * matching header, then hands the text to replaceFile together with a temporary name. rewrite()
 * never creates the file, so createWith() has to run first.
 */
#include "shell/settingsfile.h"

#include "platform/numbers.h"
#include "platform/textfile.h"

#include <cmath>

namespace lumen::shell {
namespace {

using platform::kCrLf;

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// Accepts True or False in any case, or a number where any non-zero value is true: "2" gives true,
// "0" gives false.
std::optional<bool> parseBool(std::string_view line) {
  std::string t = trimmed(line);
  if (platform::equalsNoCase(t, "True")) return true;
  if (platform::equalsNoCase(t, "False")) return false;
  if (auto n = platform::parseNumber(t)) return *n != 0;
  return std::nullopt;
}

std::optional<ColorRef> parseColor(std::string_view line) {
  auto n = platform::parseNumber(line);
  if (!n) return std::nullopt;
  // The number is rounded to the nearest integer; values in either the signed or the unsigned
  // 32-bit range are accepted, and anything outside fails the read.
  double v = std::nearbyint(*n);
  if (v < -2147483648.0 || v > 4294967295.0) return std::nullopt;
  return static_cast<ColorRef>(static_cast<std::int64_t>(v));
}

std::string boolText(bool b) { return b ? "True" : "False"; }

struct Section {
  std::string_view header;
  std::vector<std::string_view> values;
};

// The text of a new file: a font and a colour section for each window, and an address section for
// the two windows that have one. Font values follow the order readFont expects: family, size,
// bold, italic, underline, strikeout, colour.
std::vector<Section> defaultSections() {
  auto font = [](std::string_view size, std::string_view color) {
    return std::vector<std::string_view>{"Georgia", size, "False", "False", "False", "False", color};
  };
  std::vector<std::string_view> white{"16777215"};
  std::vector<std::string_view> web{kDefaultFavorite};
  return {
      {"[otform1=font]", font("10", " 0")}, {"[otform1=color]", white},
      {"[otform1=internet]", web},          {"[ntform1=font]", font("10", "0")},
      {"[ntform1=color]", white},           {"[ntform1=internet]", web},
      {"[form2f=font]", font("10", "0")},   {"[form2f=color]", white},
      {"[form13=font]", font("12", "0")},   {"[form13=color]", white},
      {"[form3=font]", font("9", "0")},     {"[form3=color]", white},
      {"[form5=font]", font("12", "0")},    {"[form5=color]", white},
      {"[form8=font]", font("12", "0")},    {"[form8=color]", white},
      {"[form9=font]", font("12", "0")},    {"[form9=color]", white},
      {"[form23=font]", font("11", "0")},   {"[form23=color]", white},
  };
}

}  // namespace

// Only fields that were read replace those in current, so a read that failed partway still applies
// the values read before the failure.
FontSettings FontRead::appliedTo(FontSettings current) const {
  if (name) current.name = *name;
  if (size) current.size = *size;
  if (bold) current.bold = *bold;
  if (italic) current.italic = *italic;
  if (underline) current.underline = *underline;
  if (strikeout) current.strikeout = *strikeout;
  if (color) current.color = *color;
  return current;
}

std::string fontHeader(std::string_view window) { return "[" + std::string(window) + "=font]"; }
std::string colorHeader(std::string_view window) { return "[" + std::string(window) + "=color]"; }
std::string internetHeader(std::string_view window) {
  return "[" + std::string(window) + "=internet]";
}

std::string defaultSettingsText() {
  std::string text;
  for (const Section& s : defaultSections()) {
    text.append(s.header).append(kCrLf);
    for (std::string_view v : s.values) text.append(v).append(kCrLf);
  }
  return text;
}

// An existing file is never overwritten; defaults only seed a missing file, and true is returned
// without writing.
bool SettingsFile::createWith(std::string_view defaults) const {
  if (dir_.exists(names_.file)) return true;
  return platform::writeFile(dir_.path(names_.file), defaults);
}

FontRead SettingsFile::readFont(std::string_view window) const {
  FontRead read;
  auto text = platform::readFile(dir_.path(names_.file));
  if (!text) {
    read.ok = false;
    return read;
  }
  const std::string header = fontHeader(window);
  auto lines = platform::splitLines(*text);
  // Every matching header is read in turn, so when a header appears twice the later section's
  // values win unless a bad line ends the read first.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Substring match: the header may sit anywhere in the line.
    if (lines[i].find(header) == std::string_view::npos) continue;
    // Seven value lines, applied one by one; the first bad or missing one
    // ends the read.
    auto value = [&](std::size_t k) -> std::optional<std::string_view> {
      if (i + k >= lines.size()) return std::nullopt;
      return lines[i + k];
    };
    auto fail = [&] {
      read.ok = false;
      return read;
    };
    auto nameLine = value(1);
    if (!nameLine) return fail();
    read.name = std::string(*nameLine);
    auto sizeLine = value(2);
    auto size = sizeLine ? platform::parseNumber(*sizeLine) : std::nullopt;
    // A missing, unparsable, zero or negative size fails the read; the name already taken is kept.
    if (!size || *size <= 0) return fail();
    read.size = *size;
    std::optional<bool>* flags[] = {&read.bold, &read.italic, &read.underline, &read.strikeout};
    for (std::size_t f = 0; f < 4; ++f) {
      auto line = value(3 + f);
      auto b = line ? parseBool(*line) : std::nullopt;
      if (!b) return fail();
      *flags[f] = *b;
    }
    auto colorLine = value(7);
    auto color = colorLine ? parseColor(*colorLine) : std::nullopt;
    if (!color) return fail();
    read.color = *color;
  }
  // With no matching header no field is set, so appliedTo() leaves the current font unchanged.
  return read;
}

std::optional<ColorRef> SettingsFile::readColor(std::string_view window) const {
  auto text = platform::readFile(dir_.path(names_.file));
  // An empty file is treated like a missing one.
  if (!text || text->empty()) return std::nullopt;
  const std::string header = colorHeader(window);
  auto lines = platform::splitLines(*text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(header) == std::string_view::npos) continue;
    if (i + 1 >= lines.size()) return std::nullopt;
    // The first matching header decides here, while readFont and readInternet use the last.
    return parseColor(lines[i + 1]);
  }
  return std::nullopt;
}

std::optional<std::string> SettingsFile::readInternet(std::string_view window) const {
  auto text = platform::readFile(dir_.path(names_.file));
  if (!text) return std::nullopt;
  const std::string header = internetHeader(window);
  auto lines = platform::splitLines(*text);
  std::optional<std::string> address;
  // The loop stops one line short, so lines[i + 1] always exists; a header on the last line is
  // ignored.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find(header) != std::string_view::npos) address = std::string(lines[i + 1]);
  return address;
}

// Written in the seven-line order that readFont reads.
bool SettingsFile::writeFont(std::string_view window, const FontSettings& font) const {
  return rewrite(fontHeader(window),
                 {font.name, platform::formatNumber(font.size), boolText(font.bold),
                  boolText(font.italic), boolText(font.underline), boolText(font.strikeout),
                  std::to_string(font.color)});
}

bool SettingsFile::writeColor(std::string_view window, ColorRef color) const {
  return rewrite(colorHeader(window), {std::to_string(color)});
}

bool SettingsFile::writeInternet(std::string_view window, std::string_view address) const {
  return rewrite(internetHeader(window), {std::string(address)});
}

bool SettingsFile::rewrite(const std::string& header,
                           const std::vector<std::string>& values) const {
  const auto path = dir_.path(names_.file);
  // A missing file makes the write fail instead of being created.
  if (!platform::fileExists(path)) return false;
  auto text = platform::readFile(path);
  if (!text) return false;
  auto lines = platform::splitLines(*text);
  std::string out;
  out.reserve(text->size() + 64);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.append(lines[i]).append(kCrLf);
    // The header line is kept, and the new values follow it.
    if (lines[i].find(header) == std::string_view::npos) continue;
    for (const std::string& v : values) out.append(v).append(kCrLf);
    // The next values.size() lines are dropped as the old values, whatever they hold; if the file
    // ends sooner the loop simply stops. Every matching header gets the new values.
    i += values.size();  // the old value lines, as many as there are
  }
  return platform::replaceFile(path, dir_.path(names_.temp), out);
}

}  // namespace lumen::shell

// "tavora.ini": for each window that shows scripture the font and the text
// box colour the user last chose, and the readers' "Favorite" web address.
// A section is a header line ("[otform1=font]") followed by value lines by
// position; headers are found by an exact, case-sensitive containment test.
#pragma once

#include "platform/workdir.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::shell {

inline constexpr std::string_view kSettingsFileName = "tavora.ini";
inline constexpr std::string_view kSettingsTempName = "tavora.tmp";
inline constexpr std::string_view kDefaultFavorite = "https://www.gutenberg.org/ebooks/10";

// Colours are Windows colour values: red in the low byte, blue in the third.
using ColorRef = std::uint32_t;
inline constexpr ColorRef kWhite = 16777215;
inline constexpr ColorRef kBlack = 0;

struct FontSettings {
  std::string name = "Georgia";
  double size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  ColorRef color = kBlack;
};

// What reading a font section applies, in order: a field is set when some
// section supplied it (a later section overrides an earlier one). `ok` is
// false when the read failed (no file, a bad value, the file ending inside a
// section); the fields applied before the failure stay.
struct FontRead {
  std::optional<std::string> name;
  std::optional<double> size;
  std::optional<bool> bold, italic, underline, strikeout;
  std::optional<ColorRef> color;
  bool ok = true;

  // The settings after applying what was read on top of `current`.
  FontSettings appliedTo(FontSettings current) const;
};

std::string fontHeader(std::string_view window);   // "[otform1=font]"
std::string colorHeader(std::string_view window);  // "[otform1=color]"
std::string internetHeader(std::string_view window);

// The default file, byte for byte.
std::string defaultSettingsText();

// The file of a settings object and its working file for rewrites.
struct SettingsFileNames {
  std::string_view file;
  std::string_view temp;
};
inline constexpr SettingsFileNames kTavoraIni{kSettingsFileName, kSettingsTempName};

class SettingsFile {
 public:
  // "tavora.ini" by default; the Web Folder keeps the same layout in a file
  // of its own.
  explicit SettingsFile(const platform::WorkDir& dir, SettingsFileNames names = kTavoraIni)
      : dir_(dir), names_(names) {}

  // Writes the defaults when no file of that name exists; an existing file,
  // even an empty one, is left alone. True when the file exists afterwards.
  bool createDefaults() const { return createWith(defaultSettingsText()); }
  // The same with other default contents.
  bool createWith(std::string_view defaults) const;

  FontRead readFont(std::string_view window) const;
  // The background colour; nothing when the file is empty, has no such
  // section or cannot be read (the window then opens its colour dialog).
  std::optional<ColorRef> readColor(std::string_view window) const;
  // The address after the last header of the section.
  std::optional<std::string> readInternet(std::string_view window) const;

  // Rewrite the value lines after every header of the section. The new file
  // replaces the old one in one step, so a crash or a full disk never leaves
  // it cut short. False when the file cannot be read or replaced, or the
  // user made it read-only; it then stays as it was, bytes and mode. The
  // temporary "tavora.tmp" is made afresh, never written through a link.
  // A missing section is not added.
  bool writeFont(std::string_view window, const FontSettings& font) const;
  bool writeColor(std::string_view window, ColorRef color) const;
  bool writeInternet(std::string_view window, std::string_view address) const;

 private:
  bool rewrite(const std::string& header, const std::vector<std::string>& values) const;
  const platform::WorkDir& dir_;
  SettingsFileNames names_;
};

}  // namespace lumen::shell

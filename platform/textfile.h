// 8-bit text files with carriage-return line-feed line ends, read line by
// line and written whole. Contents are bytes (Windows-1252); see cp1252.h for
// turning them into display strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::platform {

namespace fs = std::filesystem;

inline constexpr std::string_view kCrLf = "\r\n";

// The whole file, every byte; nullopt when it cannot be opened or read.
std::optional<std::string> readFile(const fs::path& path);

// Splits text into lines. A line ends at CR LF, at a lone LF or at a lone CR;
// the ends are not part of the lines. Text after the last line end is a last
// line; an empty text has no lines.
std::vector<std::string_view> splitLines(std::string_view text);

// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// Creates or replaces the file with exactly these bytes.
bool writeFile(const fs::path& path, std::string_view bytes);
bool appendFile(const fs::path& path, std::string_view bytes);

// Replaces the file with these bytes in one step: the bytes go to `temp`
// first, reach the disk, and are then renamed over `path`, so a crash or a
// full disk leaves either the old or the new file, never a part of one.
// `temp` is removed whatever happens.
bool replaceFile(const fs::path& path, const fs::path& temp, std::string_view bytes);

// A read-only view of a whole file, mapped into memory where possible.
class MappedFile {
 public:
  MappedFile() = default;
  explicit MappedFile(const fs::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;

  bool ok() const { return ok_; }
  std::string_view bytes() const { return view_; }

 private:
  void release();
  bool ok_ = false;
  void* map_ = nullptr;
  std::size_t mapSize_ = 0;
  std::string fallback_;
  std::string_view view_;
};

}  // namespace lumen::platform

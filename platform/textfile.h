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

// The whole file, every byte; nullopt when it cannot be opened or read, or
// is not a regular file (a folder, a FIFO, a device such as /dev/zero).
std::optional<std::string> readFile(const fs::path& path);

// Splits text into lines. A line ends at CR LF, at a lone LF or at a lone CR;
// the ends are not part of the lines. Text after the last line end is a last
// line; an empty text has no lines.
std::vector<std::string_view> splitLines(std::string_view text);

// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// The text with every line end (CR LF, a lone LF, a lone CR) written as
// CR LF; text after the last line end stays as it is.
std::string withCrLf(std::string_view text);

// What every write below keeps to: nothing is ever written through a link
// (a link at the name is replaced by the new file, its target untouched);
// working and temporary files are created exclusively in the file's own
// folder; a read-only file, a folder, a FIFO or a device at the name is left
// alone and the write fails.

// Creates or replaces the file with exactly these bytes: they go to a new
// file of a name of its own beside it, which then takes its place (the old
// file is removed first: for working files, which a crash may lose; files
// that must survive one use replaceFile).
bool writeFile(const fs::path& path, std::string_view bytes);
// Adds the bytes at the end of a regular file, creating it when missing.
bool appendFile(const fs::path& path, std::string_view bytes);

// Replaces the file with these bytes in one step: the bytes go to `temp`
// (made afresh; whatever had that name before is removed, never written
// through), reach the disk, and are then renamed over `path`, so a crash or
// a full disk leaves either the old or the new file, never a part of one.
// `temp` is removed whatever happens.
bool replaceFile(const fs::path& path, const fs::path& temp, std::string_view bytes);

// A read-only view of a whole regular file, mapped into memory where
// possible; not ok() for anything else, as readFile.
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

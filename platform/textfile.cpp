#include "platform/textfile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace lumen::platform {
namespace {

// Opens a file for reading only when it is a regular file: a FIFO, a device
// or a folder in place of a data file is refused, so that no read blocks
// forever or runs on without end. The descriptor, or -1.
int openRegular(const fs::path& path, struct stat& st) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// A file the user made read-only: no write permission for anyone, or none
// for this process. Such a file is never replaced or written.
bool readOnly(const fs::path& path, const struct stat& st) {
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Whether a new file may take the place of whatever has the name now:
// nothing, a link (the link itself is replaced, never followed) or a
// writable regular file. Folders, FIFOs, devices and read-only files stay.
bool mayReplace(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISLNK(st.st_mode)) return true;
  return S_ISREG(st.st_mode) && !readOnly(path, st);
}

// Creates `temp` exclusively: never through a link or over a file that is
// already there. -1 when it cannot be made.
int createExclusive(const fs::path& temp) {
  return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// A working name beside `path` that nothing else has yet, created
// exclusively; the descriptor, or -1.
int createUnique(const fs::path& path, fs::path& temp) {
  static std::atomic<unsigned> counter{0};
  static const unsigned long long salt = std::random_device{}();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%d.%llx.%u.tmp", int(::getpid()),
                  salt & 0xFFFFFFu, counter.fetch_add(1));
    temp = path.parent_path() / ("." + path.filename().string() + suffix);
    int fd = createExclusive(temp);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void syncFolder(const fs::path& path) {
  int dirFd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

// Writes the bytes to a new file created exclusively in the same folder and
// renames it over `path`: a link at either name is never written through.
// With `sync` (files that must survive a crash) `path` holds the old or the
// new bytes, never a part of them; without it (working files) the old file
// is removed first and the name is briefly missing.
bool replaceWith(const fs::path& path, int fd, const fs::path& temp, std::string_view bytes,
                 bool sync) {
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (ok && sync) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  // Checked again just before the rename, so a file made read-only while
  // the bytes were written is still left alone.
  if (ok) ok = mayReplace(path);
  // A working file (no sync asked) is made anew: the old one is removed
  // before the new one takes its name. Renaming over a file, like cutting
  // one short and rewriting it, makes ext4 flush the new bytes to the disk
  // at once, which costs milliseconds for every display; a file that is
  // never replaced is written back at leisure.
  if (ok && !sync && ::unlink(path.c_str()) != 0 && errno != ENOENT) ok = false;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (ok && sync) syncFolder(path);
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  struct stat st {};
  int fd = openRegular(path, st);
  if (fd < 0) return std::nullopt;
  std::string out;
  out.resize(std::size_t(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == out.size()) out.resize(out.size() + 65536);
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += std::size_t(n);
  }
  ::close(fd);
  out.resize(done);
  return out;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const auto& l : lines) total += l.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& l : lines) {
    out += l;
    out += kCrLf;
  }
  return out;
}

std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::string_view line : splitLines(text)) {
    out.append(line);
    out.append(kCrLf);
  }
  // Text after the last line end stays without one.
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') out.resize(out.size() - 2);
  return out;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
  if (!mayReplace(path)) return false;
  fs::path temp;
  int fd = createUnique(path, temp);
  return replaceWith(path, fd, temp, bytes, false);
}

bool appendFile(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !readOnly(path, st) &&
            writeAll(fd, bytes);
  if (::close(fd) != 0) ok = false;
  return ok;
}

bool replaceFile(const fs::path& path, const fs::path& temp, std::string_view bytes) {
  if (!mayReplace(path)) return false;
  // A leftover of that name (a crash's stale temp, or a link planted there)
  // is removed, never written through; the temp is then made afresh.
  struct stat st {};
  if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(temp.c_str());
  return replaceWith(path, createExclusive(temp), temp, bytes, true);
}

MappedFile::MappedFile(const fs::path& path) {
  struct stat st {};
  int fd = openRegular(path, st);
  if (fd < 0) return;
  if (st.st_size > 0) {
    void* p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      map_ = p;
      mapSize_ = std::size_t(st.st_size);
      view_ = std::string_view(static_cast<const char*>(p), mapSize_);
      ok_ = true;
    }
  }
  ::close(fd);
  if (!ok_) {
    // Empty files and files that cannot be mapped are read instead.
    auto whole = readFile(path);
    if (!whole) return;
    fallback_ = std::move(*whole);
    view_ = fallback_;
    ok_ = true;
  }
}

MappedFile::~MappedFile() { release(); }

void MappedFile::release() {
  if (map_ != nullptr) ::munmap(map_, mapSize_);
  map_ = nullptr;
  mapSize_ = 0;
  fallback_.clear();
  view_ = {};
  ok_ = false;
}

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this == &other) return *this;
  release();
  ok_ = std::exchange(other.ok_, false);
  map_ = std::exchange(other.map_, nullptr);
  mapSize_ = std::exchange(other.mapSize_, 0);
  bool usedFallback = map_ == nullptr && ok_;
  fallback_ = std::move(other.fallback_);
  view_ = usedFallback ? std::string_view(fallback_) : std::exchange(other.view_, {});
  other.view_ = {};
  return *this;
}

}  // namespace lumen::platform

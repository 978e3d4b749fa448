#include "platform/textfile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace lumen::platform {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += std::size_t(n);
  }
  return true;
}

bool writeWith(const fs::path& path, std::string_view bytes, int flags, bool sync) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (ok && sync) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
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

bool writeFile(const fs::path& path, std::string_view bytes) {
  return writeWith(path, bytes, O_TRUNC, false);
}

bool appendFile(const fs::path& path, std::string_view bytes) {
  return writeWith(path, bytes, O_APPEND, false);
}

bool replaceFile(const fs::path& path, const fs::path& temp, std::string_view bytes) {
  std::error_code ec;
  bool ok = writeWith(temp, bytes, O_TRUNC, true);
  if (ok) {
    fs::rename(temp, path, ec);
    ok = !ec;
  }
  if (ok) {
    // Make the rename itself durable.
    int dirFd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }
  fs::remove(temp, ec);
  return ok;
}

MappedFile::MappedFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return;
  }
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

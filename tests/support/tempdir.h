// A fresh, empty folder for one test, removed afterwards, with helpers to
// write and read its files as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumen::test {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;  // "" when missing
  bool has(std::string_view name) const;          // exact spelling

 private:
  fs::path path_;
};

// The program folder with the shipped data, or "" when it was not built.
fs::path appDir();

}  // namespace lumen::test

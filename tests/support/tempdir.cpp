/*
 * Creates a uniquely named folder under the system temporary directory with mkdtemp and removes
 * it, with everything in it, on destruction. Files inside it are read and written as raw bytes.
 */
#include "tests/support/tempdir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lumen::test {

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "lumen-test-XXXXXX").string();
  // mkdtemp overwrites the trailing XXXXXX in place, which is why the template is a writable
  // string.
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string TempDir::read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::has(std::string_view name) const { return fs::exists(path_ / name); }

fs::path appDir() {
  const char* dir = std::getenv("LUMEN_APP_DIR");
  return dir ? fs::path(dir) : fs::path();
}

}  // namespace lumen::test

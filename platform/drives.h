// Drive-letter paths ("c:\Program Files\...") as the programs name them map to
// folders under one drive root on this host: "c:\A\b.exe" is
// <root>/c/A/b.exe, each component found without regard to case. The editor
// probes stay real file tests on that tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lumen::platform {

namespace fs = std::filesystem;

class DriveMap {
 public:
  explicit DriveMap(fs::path root) : root_(std::move(root)) {}

  const fs::path& root() const { return root_; }

  // True for "X:\..." and "X:/...".
  static bool isDrivePath(std::string_view path);

  // The host path of a drive-letter path; nullopt for any other text.
  std::optional<fs::path> toHost(std::string_view drivePath) const;

  // The file-exists test on a drive-letter path.
  bool exists(std::string_view drivePath) const;

 private:
  fs::path root_;
};

}  // namespace lumen::platform

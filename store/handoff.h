// Requests passed from one window to another through small files of fixed
// name: the writer creates the file anew and shows the other window, which
// reads the file while it loads.
#pragma once

#include "platform/workdir.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::store {

inline constexpr std::string_view kDocumentRequest = "SELECTO.DAT";  // a document key or index lines
inline constexpr std::string_view kEastonFound = "SELECTE.DAT";
inline constexpr std::string_view kNaveFound = "SELECTN.DAT";
inline constexpr std::string_view kTorreyFound = "SELECTR.DAT";
inline constexpr std::string_view kStrongsEntry = "SELECTS.DAT";

class HandOffFile {
 public:
  HandOffFile(const platform::WorkDir& dir, std::string_view name) : dir_(dir), name_(name) {}

  // Creates the file anew holding these lines. False when it cannot be
  // written; the caller then does not show the target window.
  bool write(const std::vector<std::string>& lines) const;
  // Creates the file anew holding exactly these bytes.
  bool writeBytes(std::string_view bytes) const;

  // The first line; an empty string for an empty file; nothing when the
  // file is missing.
  std::optional<std::string> firstLine() const;
  std::optional<std::vector<std::string>> lines() const;
  // Every byte, for windows that load the file whole.
  std::optional<std::string> whole() const;

 private:
  const platform::WorkDir& dir_;
  std::string name_;
};

}  // namespace lumen::store

// The documents the program shows in its rich-text boxes ("kjvpref.rtf",
// "help.rtf"): the project's own writing, kept in shell/docs and copied
// byte for byte into the program folder.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace lumen::databuilder {

inline constexpr std::array<std::string_view, 2> kDocuments = {"kjvpref.rtf", "help.rtf"};

struct DocsOutcome {
  int written = 0;
  int unchanged = 0;
  std::string error;  // empty when every document is in place
};

// Copies every document from `from` into `out`; a document already there
// with the same bytes is left alone. Stops at the first that cannot be read
// or written, naming it in `error`.
DocsOutcome copyDocs(const std::filesystem::path& from, const std::filesystem::path& out);

}  // namespace lumen::databuilder

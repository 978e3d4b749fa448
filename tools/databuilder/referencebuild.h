// The reference works' step of tavora-data: Easton's, Torrey's and Nave's
// index and data files, the 66 commentary books, the weights and calendar
// documents, Hitchcock's names and the word dictionary's example, written
// into the program folder and checked against the program's fixed lines.
#pragma once

#include <filesystem>
#include <optional>

namespace lumen::databuilder {

struct ReferenceBuildOptions {
  std::filesystem::path out;      // the program folder
  std::filesystem::path sources;  // easton-zefania.xml, torrey-zefania.xml, hitchcock.csv
  std::optional<std::filesystem::path> swordDir;  // else the system's SWORD library
};

// Reads Nave's (module Nave) and the commentary (module MHCC) through
// libsword and the works of the sources folder; a work whose source file is
// missing is written as empty files, with a message that says how to supply
// it. False after printing a message when a module is missing, a source is
// damaged, a file cannot be written or a fixed line does not resolve.
bool buildReferenceWorks(const ReferenceBuildOptions& options);

}  // namespace lumen::databuilder

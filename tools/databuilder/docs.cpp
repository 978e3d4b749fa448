/*
 * Copies each name in kDocuments from one folder to another through writeIfChanged and counts the
 * written and unchanged files in a DocsOutcome.
 */
#include "tools/databuilder/docs.h"

#include "platform/textfile.h"
#include "tools/databuilder/datafiles.h"

namespace lumen::databuilder {

DocsOutcome copyDocs(const std::filesystem::path& from, const std::filesystem::path& out) {
  DocsOutcome outcome;
  for (std::string_view name : kDocuments) {
    auto source = from / name;
    auto bytes = platform::readFile(source);
    // Stops at the first read failure; the counts for documents already handled stay in the
    // outcome together with the error.
    if (!bytes) {
      outcome.error = "cannot read the document " + source.string() + " (see --docs DIR)";
      return outcome;
    }
    switch (writeIfChanged(out / name, *bytes)) {
      case WriteOutcome::Failed:
        outcome.error = "cannot write " + (out / name).string();
        return outcome;
      case WriteOutcome::Written:
        ++outcome.written;
        break;
      case WriteOutcome::Unchanged:
        ++outcome.unchanged;
        break;
    }
  }
  return outcome;
}

}  // namespace lumen::databuilder

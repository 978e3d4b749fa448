/*
 * Builds one parable's Gospel accounts as working files and returns their text. For each Gospel
 * the row has, showParable rewrites that Gospel's account file with the parable name, appends the
 * passage from "nwtsmt.asc" and a space line, then reads the file back. The accounts are joined
 * from Matthew to John and written to the print file after the loop. A failure returns nothing
 * before the print file is written, but account files of earlier Gospels may already be rewritten.
 */
#include "topics/parabledisplay.h"

#include "platform/textfile.h"
#include "store/passageextractor.h"

namespace lumen::topics {

using data::ParableSlot;

std::optional<ParableShown> showParable(const platform::WorkDir& dir, const data::ParableRow& row) {
  const store::PassageExtractor extractor(dir);
  constexpr std::string_view kSource = "nwtsmt.asc";
  static constexpr ParableSlot kGospels[4] = {ParableSlot::Matthew, ParableSlot::Mark,
                                              ParableSlot::Luke, ParableSlot::John};
  ParableShown shown;
  std::string all;
  for (int g = 0; g < 4; ++g) {
    if (!row.has(kGospels[g])) continue;
    const std::string_view file = kAccountFiles[std::size_t(g)];
    std::string head(row.name);
    head += platform::kCrLf;
    if (!platform::writeFile(dir.path(file), head)) return std::nullopt;
    auto append = [&](ParableSlot slot) {
      const data::KeyRange& range = row.range(slot);
      const auto status =
          extractor.copyRange(kSource, 1, range.start, range.stop, file, store::WriteMode::Append);
      // Copy statuses other than these two count as success.
      if (status == store::CopyStatus::SourceMissing || status == store::CopyStatus::WriteFailed)
        return false;
      return platform::appendFile(dir.path(file), std::string(" ") + std::string(platform::kCrLf));
    };
    if (!append(kGospels[g])) return std::nullopt;
    // Luke's second passage goes into the same file, after Luke's first passage and its space
    // line.
    if (kGospels[g] == ParableSlot::Luke && row.has(ParableSlot::SecondLuke) &&
        !append(ParableSlot::SecondLuke))
      return std::nullopt;
    auto text = extractor.loadWhole(file);
    if (!text) return std::nullopt;
    if (shown.front < 0) shown.front = g;
    all += *text;
    shown.accounts[std::size_t(g)] = std::move(*text);
  }
  if (!platform::writeFile(dir.path(store::kPrintFile), all)) return std::nullopt;
  return shown;
}

}  // namespace lumen::topics

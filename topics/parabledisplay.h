// The parables without a window: one parable's account in each Gospel that
// tells it, written to the Gospel's account file ("PAR1.TMP" Matthew,
// "PAR2.TMP" Mark, "PAR3.TMP" Luke, "PAR4.TMP" John) and all of them,
// one after another, to "PRINT.FIL".
#pragma once

#include "data/parabletable.h"
#include "platform/workdir.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumen::topics {

inline constexpr std::array<std::string_view, 4> kAccountFiles = {"PAR1.TMP", "PAR2.TMP",
                                                                  "PAR3.TMP", "PAR4.TMP"};
inline constexpr std::array<std::string_view, 4> kGospelTabs = {"MATTHEW", "MARK", "LUKE", "JOHN"};
// The parable shown when none is selected.
inline constexpr std::string_view kDefaultParable = "Hidden treasure";

struct ParableShown {
  // Each Gospel's account (name line, its lines, a space line; Luke's
  // second passage and its space line), or nothing when it has none.
  std::array<std::optional<std::string>, 4> accounts;
  int front = -1;  // the first Gospel with an account (0 Matthew .. 3 John)
};

// Shows a parable: writes the account files of the Gospels that tell it
// (the others keep what they held) and "PRINT.FIL". Nothing when
// "nwtsmt.asc" is missing or a file cannot be written.
std::optional<ParableShown> showParable(const platform::WorkDir& dir, const data::ParableRow& row);

}  // namespace lumen::topics

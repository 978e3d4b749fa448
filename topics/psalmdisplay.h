// The Psalms and Proverbs windows without a window: the title line of a
// psalm (our heading and the psalm's own superscription), the look-ups
// between numbers, keys and topics, and one psalm or proverb chapter built
// into its working file with its closing lines, shown whole and kept as
// "PRINT.FIL".
#pragma once

#include "data/psalmtable.h"
#include "platform/workdir.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::topics {

// The superscriptions of the psalms that have one, one a line: the chapter
// key, a space and the words ("Psalms:3: A Psalm of David, when he fled
// from Absalom his son"). Written by the data builder.
inline constexpr std::string_view kPsalmTitlesFile = "PSTITLES.DAT";

inline constexpr std::string_view kPsalmInvalid = "Psalm selection is Invalid!";
inline constexpr std::string_view kProverbInvalid = "Proverb selection is Invalid!";

// The superscription of the psalm with that key, from "PSTITLES.DAT";
// nothing when the psalm has none or the file is missing.
std::optional<std::string> psalmSuperscription(const platform::WorkDir& dir,
                                               std::string_view chapterKey);

// The title line of a psalm: a title written out whole as it stands,
// otherwise our heading followed by a space and the superscription (the
// heading alone for a psalm without one).
std::string psalmTitle(const platform::WorkDir& dir, const data::PsalmRow& row);

// Rows by chapter key ("Psalms:23:", exactly) or by topic (exactly).
const data::PsalmRow* psalmByKey(std::string_view key);
const data::PsalmRow* psalmByTopic(std::string_view topic);
const data::ProverbRow* proverbByKey(std::string_view key);
const data::ProverbRow* proverbByTopic(std::string_view topic);

// The text a chapter box shows for a typed key: an empty or single-space
// text stands for the first chapter.
std::string_view chapterOrFirst(std::string_view text, std::string_view first);

// Builds a psalm into "PSALM.TMP": every line from the Psalms position of
// "oldtsmt.asc" to the end of the file that holds the chapter key (for
// Psalm 119 each section heading before the verse that opens it, after a
// space line but for the first), a space line and " ***   END OF " key
// " ***". Loaded whole, copied over "PRINT.FIL", the working file deleted.
// Nothing when the verse file is missing or the working file cannot be
// written.
std::optional<std::string> showPsalm(const platform::WorkDir& dir, std::string_view chapterKey);

// The same for a proverb chapter into "Proverb.TMP", from the Proverbs
// position; `firstLine` (the topic, when the chapter was chosen by topic)
// comes first.
std::optional<std::string> showProverb(const platform::WorkDir& dir, std::string_view chapterKey,
                                       std::optional<std::string_view> firstLine = std::nullopt);

}  // namespace lumen::topics

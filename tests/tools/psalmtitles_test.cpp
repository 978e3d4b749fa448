// The psalms' superscriptions: taken from a psalm's first verse only, words
// without markup or closing full stop, and the file that holds them.
#include "tools/databuilder/psalmtitles.h"

#include <gtest/gtest.h>

namespace lumen::databuilder {
namespace {

TEST(PsalmTitles, SuperscriptionOfOneVerse) {
  const struct {
    std::string_view osis;
    std::optional<std::string> words;
  } cases[] = {
      {"<div type=\"x-milestone\" subType=\"x-preverse\" sID=\"pv1\"/><title canonical=\"true\" "
       "type=\"psalm\">A <w lemma=\"strong:H4210\">Psalm</w> of <w lemma=\"strong:H1732\">David</w>, "
       "when he <w lemma=\"strong:H1272\">fled</w> from Absalom his son.</title> <lg sID=\"g\"/>"
       "<divineName><w lemma=\"strong:H3068\">LORD</w></divineName>, how are they increased",
       "A Psalm of David, when he fled from Absalom his son"},
      // A section title (Psalm 119) is no superscription.
      {"<chapter n=\"119\"/> <title><foreign>ALEPH.</foreign></title> Blessed are the undefiled",
       std::nullopt},
      {"Why standest thou afar off, O <divineName>LORD</divineName>?", std::nullopt},
      {"<title type=\"psalm\">To the chief Musician upon Aijeleth Shahar, A Psalm of David.",
       std::nullopt},  // never closed
      {"<title type=\"x-other\">Not this</title><title type=\"psalm\">A Song.</title>", "A Song"},
  };
  for (const auto& c : cases) EXPECT_EQ(psalmSuperscription(c.osis), c.words) << c.osis;
}

TEST(PsalmTitles, FileLinesByPsalm) {
  EXPECT_EQ(psalmTitlesFile({{9, "To the chief Musician upon Muthlabben, A Psalm of David"},
                             {3, "A Psalm of David"}}),
            "Psalms:3: A Psalm of David\r\n"
            "Psalms:9: To the chief Musician upon Muthlabben, A Psalm of David\r\n");
  EXPECT_EQ(psalmTitlesFile({}), "");
}

}  // namespace
}  // namespace lumen::databuilder

/*
 * Builds two fixed RTF reference documents, one on biblical weights, measures and money and one on
 * the Jewish calendar, from literal paragraphs. The helper document gives both the same layout as
 * the commentary files: the header, font table and bold 16-point title, then the given lines and a
 * closing brace. Each body line is already finished RTF text, with bold or italic groups and its
 * own \par.
 */
#include "tools/databuilder/documents.h"

#include <string_view>
#include <vector>

#include "platform/textfile.h"

namespace lumen::databuilder {
namespace {

// A document from lines of RTF body text: the header, a bold title, the
// lines, the closing brace.
std::string document(std::string_view title, std::initializer_list<std::string_view> body) {
  // The title is put in as given, with no rtfEscape or code-page step, so callers must pass
  // finished RTF text in Windows-1252; the literals here are plain ASCII. ansicpg1252 declares
  // that code page, and fs24 sets 12-point body text.
  std::vector<std::string> lines = {
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}",
      "\\viewkind4\\pard\\f0\\fs24",
      "{\\b\\fs32 " + std::string(title) + "}\\par",
  };
  // Each string_view is copied into an owned string, since joinLines takes the vector of strings.
  for (std::string_view line : body) lines.emplace_back(line);
  // Closes the group opened by "{\rtf1" in the first header line.
  lines.emplace_back("}");
  return platform::joinLines(lines);
}

}  // namespace

// Section headings use the same \b\fs28 form as the commentary's chapter headings, and a bare
// "\par" line leaves an empty paragraph between sections. The \" in the literals is an ordinary
// quote character, which RTF needs no escape for.
std::string weightsDocument() {
  return document(
      "Weights and Measures of the Bible",
      {
          "{\\i Every modern figure below is approximate. The old units were never fixed to a standard the way "
          "ours are, they changed from one period and place to another, and scholars' estimates differ; take "
          "the figures as a guide to size, not as exact conversions.}\\par",
          "\\par",
          "{\\b\\fs28 Weights}\\par",
          "{\\b Gerah} - the smallest weight, one twentieth of a shekel (Ex 30:13): about 0.6 gram.\\par",
          "{\\b Bekah} - half a shekel, the sum each man paid at the numbering of the people (Ex 38:26): about "
          "5.7 grams (1/5 ounce).\\par",
          "{\\b Shekel} - the standard weight, used for silver and gold as well as for goods: about 11.4 grams "
          "(2/5 ounce).\\par",
          "{\\b Mina or maneh} - fifty shekels (Ezekiel 45:12 reckons sixty): about 0.6 kilogram (1 1/4 "
          "pounds).\\par",
          "{\\b Talent} - the largest weight, sixty minas or 3,000 shekels, about as much as a man can carry: "
          "about 34 kilograms (75 pounds).\\par",
          "\\par",
          "{\\b\\fs28 Measures of length}\\par",
          "{\\b Finger} - the breadth of a finger (Jer 52:21): about 1.9 centimetres (3/4 inch).\\par",
          "{\\b Handbreadth} - four fingers, the width of the palm: about 7.5 centimetres (3 inches).\\par",
          "{\\b Span} - the spread of the hand from thumb to little finger, three handbreadths or half a "
          "cubit: about 23 centimetres (9 inches).\\par",
          "{\\b Cubit} - from the elbow to the tip of the middle finger: about 45 centimetres (18 inches); a "
          "longer cubit of a handbreadth more (Eze 40:5) was about 52 centimetres.\\par",
          "{\\b Reed} - a measuring rod of six cubits (Eze 40:5): about 2.7 metres (9 feet), or some 3.1 metres "
          "by the longer cubit.\\par",
          "{\\b Furlong} - the Greek stadion, 600 Greek feet (Lu 24:13): about 185 metres (an eighth of a "
          "mile).\\par",
          "{\\b Mile} - the Roman mile of a thousand paces (M't 5:41): about 1.5 kilometres (1,620 yards).\\par",
          "{\\b Sabbath day's journey} - the distance a man might walk on the sabbath, reckoned as 2,000 "
          "cubits (Ac 1:12): about 0.9 kilometre (a little over half a mile).\\par",
          "\\par",
          "{\\b\\fs28 Measures of capacity}\\par",
          "{\\b Log} - the smallest liquid measure, used for oil (Le 14:10): about 0.3 litre (a little over "
          "half a pint).\\par",
          "{\\b Cab} - four logs, a dry measure (2Ki 6:25): about 1.2 litres (2 pints).\\par",
          "{\\b Omer} - a tenth of an ephah, one day's manna for one person (Ex 16:16, 36): about 2.2 litres "
          "(4 pints).\\par",
          "{\\b Hin} - a liquid measure of twelve logs, for wine and oil at the offerings (Ex 29:40): about "
          "3.7 litres (6 1/2 pints).\\par",
          "{\\b Seah} - the \"measure\" of meal, a third of an ephah (Ge 18:6): about 7.3 litres "
          "(1 3/5 gallons).\\par",
          "{\\b Ephah} - the common dry measure for grain and meal: about 22 litres (3/5 bushel).\\par",
          "{\\b Bath} - the liquid measure equal to the ephah (Eze 45:11): about 22 litres (5 gallons).\\par",
          "{\\b Homer or cor} - ten ephahs or ten baths, the load of an ass (Eze 45:14): about 220 litres "
          "(6 bushels).\\par",
          "{\\i Estimates of the ephah and bath run from about 20 to over 35 litres; the smaller measures "
          "follow whichever figure is taken.}\\par",
          "\\par",
          "{\\b\\fs28 Money}\\par",
          "{\\b Mite} - the lepton, the smallest copper coin; the widow gave two, which make a farthing "
          "(M'r 12:42).\\par",
          "{\\b Farthing} - a small copper coin: the quadrans, a quarter of the Roman as (M't 5:26), or the "
          "assarion, a sixteenth of a denarius (M't 10:29).\\par",
          "{\\b Penny} - the denarius, a Roman silver coin of about 3.9 grams, a labourer's wage for one day "
          "(M't 20:2).\\par",
          "{\\b Drachma} - the Greek silver coin, about the worth of a denarius: the \"piece of silver\" the "
          "woman lost (Lu 15:8); two drachmas paid the yearly temple tax (M't 17:24).\\par",
          "{\\b Stater} - a silver coin of four drachmas, the \"piece of money\" in the fish's mouth, enough "
          "to pay the tax for two (M't 17:27).\\par",
          "{\\b Shekel} - silver weighed out by the shekel (Ge 23:16), later struck as a coin: some 11 to 14 "
          "grams of silver, about four days' wages.\\par",
          "{\\b Talent} - a sum of silver or gold of a talent's weight, about 6,000 denarii: the wages of "
          "a labourer for some twenty years (M't 18:24; 25:15).\\par",
      });
}

// Uses the same layout without section headings: one italic note, an empty paragraph, then one
// paragraph per month, each opening with a bold number and name, and the added thirteenth month
// unnumbered at the end.
std::string calendarDocument() {
  return document(
      "The Jewish Calendar",
      {
          "{\\i The months were lunar, each beginning with the new moon and lasting 29 or 30 days. Nisan, "
          "the month of the Passover, was the first month of the sacred year (Ex 12:2); the civil year began "
          "with Tishri in the autumn. The modern months given below are approximate, because the lunar months "
          "move against ours from year to year.}\\par",
          "\\par",
          "{\\b 1. Nisan (Abib)} - March to April. Spring; the latter rains end and the barley is cut. "
          "Passover on the 14th (Ex 12:6); the Feast of Unleavened Bread from the 15th to the 21st "
          "(Le 23:6); Firstfruits, the first sheaf of the barley waved before the LORD, on the day after the "
          "sabbath of the feast (Le 23:10-11).\\par",
          "{\\b 2. Iyar (Zif)} - April to May. The dry season begins; barley harvest goes on. A second "
          "Passover on the 14th for those who could not keep the first (Nu 9:10-11). Solomon began the "
          "temple in this month (1Ki 6:1).\\par",
          "{\\b 3. Sivan} - May to June. Wheat harvest. Pentecost, the Feast of Weeks, fifty days after "
          "Firstfruits, when loaves of the new wheat were offered (Le 23:15-17; Ac 2:1).\\par",
          "{\\b 4. Tammuz} - June to July. Summer heat; the first grapes ripen.\\par",
          "{\\b 5. Ab} - July to August. The hottest month; grapes, figs and olives ripen.\\par",
          "{\\b 6. Elul} - August to September. The vintage and the gathering of dates and summer figs "
          "(Ne 6:15).\\par",
          "{\\b 7. Tishri (Ethanim)} - September to October. The early rains begin; ploughing. The Feast of "
          "Trumpets on the 1st (Le 23:24); the Day of Atonement on the 10th (Le 23:27); the Feast of "
          "Tabernacles, or Ingathering, from the 15th to the 21st, with a solemn assembly on the 22nd "
          "(Le 23:34-36). The civil year begins.\\par",
          "{\\b 8. Marchesvan (Bul)} - October to November. The rains go on; wheat and barley are sown; "
          "olives are gathered. Solomon's temple was finished in this month (1Ki 6:38).\\par",
          "{\\b 9. Chislev} - November to December. Winter begins. The Feast of Dedication, eight days "
          "from the 25th, recalling the cleansing of the temple after its defilement (Joh 10:22).\\par",
          "{\\b 10. Tebeth} - December to January. The coldest month; rain, and snow on the hills "
          "(Es 2:16).\\par",
          "{\\b 11. Shebat} - January to February. Winter rains; the almond tree blossoms "
          "(Zec 1:7).\\par",
          "{\\b 12. Adar} - February to March. The latter rains; citrus harvest. The Feast of Purim on the "
          "14th and 15th, remembering the deliverance in the days of Esther (Es 9:21).\\par",
          "{\\b Second Adar (Veadar)} - a thirteenth month added in some years, seven times in nineteen in "
          "the later reckoning, so that the lunar year kept pace with the seasons and the barley was ripe "
          "for Firstfruits in Nisan.\\par",
      });
}

}  // namespace lumen::databuilder

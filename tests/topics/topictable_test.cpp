// The two topic tables: counts per section, the rows every user can check
// against the printed outline, the rules that tie rows together, and every
// passage against the verse files the data builder ships.
#include "data/topictable.h"
#include "platform/textfile.h"
#include "store/versekey.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace lumen::data {
namespace {

namespace fs = std::filesystem;

// (chapter, verse) of a key "J'g:5:12:" (or "Zec:1:7" without its colon).
std::pair<int, int> place(std::string_view key) {
  // Works on a copy so a trailing colon can be dropped. Traced: "J'g:5:12:" becomes "J'g:5:12",
  // last is 5 and mid is 3, giving (5, 12). The key must hold at least two colons.
  std::string k(key);
  if (!k.empty() && k.back() == ':') k.pop_back();
  auto last = k.rfind(':');
  auto mid = k.rfind(':', last - 1);
  return {std::stoi(k.substr(mid + 1, last - mid - 1)), std::stoi(k.substr(last + 1))};
}

// Book part before the first colon, so "1Ch:4:1:" gives "1Ch".
std::string_view prefixOf(std::string_view key) { return key.substr(0, key.find(':')); }

TEST(TopicTableText, ParsesRowsAndRefusesDamagedLines) {
  std::vector<TopicRow> rows;
  // The return value is the 1-based number of the first refused line, or 0 when every line parses.
  // The blank "\r\n" line is skipped and is not a row.
  EXPECT_EQ(parseTopicTable("Genesis\tCreation\tGe:1:1:\tGe:1:3:\n\r\n"
                            "Psalms\tHeathen rage  \t\t\r\n",
                            rows),
            0u);
  ASSERT_EQ(rows.size(), 2u);
  // The name keeps its trailing spaces, while the line's "\r" is not kept. Empty key fields give
  // empty keys, as title rows have.
  EXPECT_EQ(rows[1].name, "Heathen rage  ");
  EXPECT_TRUE(rows[1].startKey.empty());
  // The vector is cleared so each call below starts from an empty vector.
  rows.clear();
  EXPECT_EQ(parseTopicTable("Genesis\tCreation\tGe:1:1:\tGe:1:3:\nGenesis\tno keys\n", rows), 2u);
  rows.clear();
  // Five fields are refused as well, so a line needs exactly four.
  EXPECT_EQ(parseTopicTable("a\tb\tc\td\te\n", rows), 1u);
}

TEST(TopicTable, SectionsInOrderWithTheirCounts) {
  const std::vector<std::pair<std::string_view, std::size_t>> old = {
      {"Genesis", 143}, {"Exodus", 102}, {"Leviticus", 44}, {"Numbers", 74},
      {"Deuteronomy", 77}, {"Joshua", 54}, {"Judges", 55}, {"Ruth", 9}, {"1Samuel", 81},
      {"2Samuel", 57}, {"1Kings", 76}, {"2Kings", 82}, {"1Chronicles", 63},
      {"2Chronicles", 105}, {"Ezra", 22}, {"Nehemiah", 25}, {"Esther", 20}, {"Job", 61},
      {"Psalms", 150}, {"Proverbs", 31}, {"Ecclesiastes", 24}, {"Song of Solomon", 9},
      {"Isaiah", 101}, {"Jeremiah", 105}, {"Lamentations", 5}, {"Ezekiel", 75},
      {"Daniel", 24}, {"Hosea", 15}, {"Joel", 6}, {"Amos", 22}, {"Obadiah", 4}, {"Jonah", 8},
      {"Micah", 11}, {"Nahum", 3}, {"Habakkuk", 6}, {"Zephaniah", 4}, {"Haggai", 4},
      {"Zechariah", 20}, {"Malachi", 7}};
  const std::vector<std::pair<std::string_view, std::size_t>> nt = {
      {"Matthew", 145}, {"Mark", 83}, {"Luke", 119}, {"John", 65}, {"Acts", 67},
      {"Romans", 37}, {"1Corinthians", 33}, {"2Corinthians", 17}, {"Galatians", 14},
      {"Ephesians", 21}, {"Philippians", 11}, {"Colossians", 11}, {"1Thessalonians", 13},
      {"2Thessalonians", 4}, {"1Timothy", 15}, {"2Timothy", 11}, {"Titus", 8},
      {"Philemon", 4}, {"Hebrews", 27}, {"James", 12}, {"1Peter", 14}, {"2Peter", 9},
      {"1John", 15}, {"2John", 4}, {"3John", 5}, {"Jude", 6}, {"Revelation", 55}};
  // The tuple holds a pointer to each expected list alongside the testament's total row count:
  // 1784 Old and 825 New.
  for (auto [testament, expected, total] :
       {std::tuple{Testament::Old, &old, 1784u}, std::tuple{Testament::New, &nt, 825u}}) {
    auto sections = topicSections(testament);
    ASSERT_EQ(sections.size(), expected->size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
      EXPECT_EQ(sections[i].name, (*expected)[i].first);
      EXPECT_EQ(sections[i].count, (*expected)[i].second) << sections[i].name;
      ASSERT_NE(sections[i].book, nullptr) << sections[i].name;
      // Each section's book number equals its position plus one, so the sections run in book order
      // with one per book.
      EXPECT_EQ(sections[i].book->number, int(i) + 1) << sections[i].name;
    }
    EXPECT_EQ(topics(testament).size(), total);
  }
}

TEST(TopicTable, NamesAreUniqueAndKeepTheirSpaces) {
  for (Testament t : {Testament::Old, Testament::New}) {
    std::set<std::string_view> seen;
    // Names are compared exactly, spaces included, so each testament's names must be unique as
    // stored.
    for (const TopicRow& row : topics(t)) EXPECT_TRUE(seen.insert(row.name).second) << row.name;
  }
  // Recurring subjects stay apart by trailing spaces or a capital.
  std::map<std::string_view, std::string_view> old;
  // Maps each name to its section. Uniqueness above makes this a one-to-one map.
  for (const TopicRow& row : topics(Testament::Old)) old[row.name] = row.section;
  for (auto [name, section] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"The song of Moses", "Exodus"}, {"The song of Moses ", "Deuteronomy"},
           {"The appointment of Judges", "Exodus"},
           {"The appointment of judges ", "Deuteronomy"},
           {"Sennacherib invades Judah  ", "2Kings"}, {"Sennacherib invades Judah ", "Isaiah"},
           {"The greatness of the Lord  ", "Deuteronomy"},
           {"The greatness of the Lord", "Psalms"}, {"Jeremiah  imprisoned", "Jeremiah"},
           {"Decendants of the sons of Noah", "Genesis"}, {"Pharoah's dreams", "Genesis"}})
    EXPECT_EQ(old[name], section) << '"' << name << '"';
  std::map<std::string_view, std::string_view> nt;
  for (const TopicRow& row : topics(Testament::New)) nt[row.name] = row.section;
  // The four crucifixion rows differ only by zero to three trailing spaces, one count per gospel.
  for (auto [name, section] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"The crucifixion", "Mark"}, {"The crucifixion ", "Matthew"},
           {"The crucifixion  ", "Luke"}, {"The crucifixion   ", "John"},
           {"Armor Breastpate", "Ephesians"}})
    EXPECT_EQ(nt[name], section) << '"' << name << '"';
}

// One expected row. An empty stop means the stop key is not checked.
struct Fixed {
  Testament testament;
  std::string_view section, name, start, stop;
};

// Rows whose keys are fixed by the printed outline: each book's first row,
// the New Testament's last rows, the irregular and telling rows.
const std::vector<Fixed>& fixedRows() {
  using T = Testament;
  // Built once on first call and kept for the life of the test program.
  static const std::vector<Fixed> rows = {
      {T::Old, "Genesis", "Creation", "Ge:1:1:", "Ge:1:3:"},
      {T::Old, "Genesis", "Decendants of the sons of Noah", "Ge:10:1:", "Ge:11:1:"},
      {T::Old, "Genesis", "Sons of Japheth, Ham and Shem", "Ge:10:2:", "Ge:11:1:"},
      {T::Old, "Genesis", "Tower of Babel", "Ge:11:1:", ""},
      {T::Old, "Exodus", "Israel in Egypt", "Ex:1:1:", "Ex:1:8:"},
      {T::Old, "Leviticus", "The law of burnt offerings", "Le:1:1:", "Le:2:1:"},
      {T::Old, "Numbers", "Numbering of men able to go to war", "Nu:1:1:", "Nu:1:47:"},
      {T::Old, "Deuteronomy", "Moses recounts God's promise to Israel", "De:1:1:", "De:1:9:"},
      {T::Old, "Deuteronomy", "The greatness of the Lord  ", "De:11:1:", "De:11:7:"},
      {T::Old, "Joshua", "Preparations for the conquest of Canaan", "Jos:1:1:", "Jos:2:1:"},
      {T::Old, "Judges", "Judah and Simeon capture Adoni_bezek", "J'g:1:1:", "J'g:1:8:"},
      {T::Old, "Ruth", "Death of Naomi's family in Moab", "Ru:1:1:", "Ru:1:15:"},
      {T::Old, "1Samuel", "Elkanah and his wives", "1Sa:1:1:", "1Sa:1:9:"},
      {T::Old, "2Samuel", "David learns of Saul's death", "2Sa:1:1:", "2Sa:1:17:"},
      {T::Old, "1Kings", "Abishag ministers to David", "1Ki:1:1:", "1Ki:1:5:"},
      {T::Old, "1Kings", "Omri's reign over Israel", "1Ki:16:21:", "1Ki:16:28:"},
      {T::Old, "2Kings", "The death of Ahaziah", "2Ki:1:1:", "2Ki:1:17:"},
      {T::Old, "1Chronicles", "Descendants of Adam", "1Ch:1:1:", "1Ch:1:5:"},
      {T::Old, "1Chronicles", "Descendants of Judah", "1Ch:2:3:", "1Ch:3:1:"},
      {T::Old, "1Chronicles", "Descendants of Judah ", "1Ch:4:1:", "1Ch:4:24:"},
      {T::Old, "1Chronicles", "Descendants of Ephraim, Asher", "1Ch:7:20:", "1Ch:8:1:"},
      {T::Old, "2Chronicles", "Solomon's prayer for wisdom", "2Ch:1:1:", "2Ch:1:14:"},
      {T::Old, "Ezra", "Proclamation of Cyrus", "Ezr:1:1:", "Ezr:1:5:"},
      {T::Old, "Nehemiah", "Nehemiah learns the misery of Jerusalem", "Ne:1:1:", "Ne:1:4:"},
      {T::Old, "Esther", "Ahasuerus makes a royal feast", "Es:1:1:", "Es:1:10:"},
      {T::Old, "Job", "The riches of Job", "Job:1:1:", "Job:1:6:"},
      {T::Old, "Ecclesiastes", "All in vanity", "Ec:1:1:", "Ec:1:12:"},
      {T::Old, "Song of Solomon", "The admiration of the lovers", "Song:1:1:", "Song:1:9:"},
      {T::Old, "Isaiah", "Judah, a sinful nation", "Isa:1:1:", "Isa:1:10:"},
      {T::Old, "Jeremiah", "Introduction", "Jer:1:1:", "Jer:1:4:"},
      {T::Old, "Jeremiah", "The cup of wrath for all nations", "Jer:25:15:", "Jer:26:1:"},
      {T::Old, "Lamentations", "The sorrows of captive Zion", "La:1:1:", "La:2:1:"},
      {T::Old, "Ezekiel", "Ezekiel's vision of God's glory", "Eze:1:1:", "Eze:2:1:"},
      {T::Old, "Daniel", "The education of Daniel and his friends", "Da:1:1:", "Da:2:1:"},
      {T::Old, "Hosea", "Hosea's unfaithful wife", "Ho:1:1:", "Ho:2:1:"},
      {T::Old, "Joel", "The locust plague in Judah", "Joe:1:1:", "Joe:1:13:"},
      {T::Old, "Amos", "Judgments on Israel's neighbors", "Am:1:1:", "Am:1:3:"},
      {T::Old, "Obadiah", "Natural security for Edom", "Ob:1:1:", "Ob:1:10:"},
      {T::Old, "Jonah", "Jonah commissioned", "Jon:1:1:", "Jon:1:3:"},
      {T::Old, "Micah", "Judgment on Samaria and Jerusalem", "Mic:1:1:", "Mic:2:1:"},
      {T::Old, "Nahum", "God's majesty in mercy and judgment", "Na:1:1:", "Na:1:15:"},
      {T::Old, "Habakkuk", "Why does God permit injustice?", "Hab:1:1:", "Hab:1:5:"},
      {T::Old, "Zephaniah", "The day of the Lord's wrath", "Zep:1:1:", "Zep:2:1:"},
      {T::Old, "Haggai", "The people urged to build the temple", "Hag:1:1:", "Hag:2:1:"},
      {T::Old, "Zechariah", "A call to return to the Lord", "Zec:1:1:", "Zec:1:7:"},
      {T::Old, "Zechariah", "The vision of the horses", "Zec:1:7", "Zec:1:18:"},
      {T::Old, "Malachi", "The Lord's love for Jacob", "Mal:1:1:", "Mal:1:6:"},
      {T::Old, "Malachi", "The coming day of the Lord", "Mal:4:1:", "Mal:1:1:"},
      {T::New, "Matthew", "The genealogy of Jesus Christ", "M't:1:1:", "M't:1:18:"},
      {T::New, "Matthew", "The Baptism of Jesus ", "M't:3:13:", "M't:4:1:"},
      {T::New, "Matthew", "The Trinity of God", "M't:3:16:", "M't:4:1:"},
      {T::New, "Matthew", "Disciples see Jesus and are instructed", "M't:28:16:", "M'r:1:1:"},
      {T::New, "Mark", "Voice of one crying in the wilderness", "M'r:1:1:", "M'r:1:9:"},
      {T::New, "Mark", "The ascension", "M'r:16:19:", "Lu:1:1:"},
      {T::New, "Luke", "Many have taken in hand", "Lu:1:1:", "Lu:1:5:"},
      {T::New, "Luke", "The ascension  ", "Lu:24:49:", "Joh:1:1:"},
      {T::New, "John", "The Diety of Jesus Christ", "Joh:1:1:", "Joh:1:6:"},
      {T::New, "John", "The beloved disciple", "Joh:21:20:", "Ac:1:1:"},
      {T::New, "Acts", "Post-resurrection ministry ", "Ac:1:1:", "Ac:1:6:"},
      {T::New, "Acts", "Paul arrives at Rome", "Ac:28:16:", "Ro:1:1:"},
      {T::New, "Romans", "Paul's love for Roman Christians", "Ro:1:1:", "Ro:1:16:"},
      {T::New, "Romans", "Greeting", "Ro:16:1:", "1Co:1:1:"},
      {T::New, "1Corinthians", "Introduction", "1Co:1:1:", "1Co:1:10:"},
      {T::New, "1Corinthians", "Salutation and benediction Corinth", "1Co:16:21:", "2Co:1:1:"},
      {T::New, "2Corinthians", "Paul's Salutation, affliction, purpose", "2Co:1:1:", "2Co:2:13:"},
      {T::New, "2Corinthians", "Conclusion and benediction", "2Co:13:11:", "Ga:1:1:"},
      {T::New, "Galatians", "Greeting church in Galatia", "Ga:1:1:", "Ga:1:6:"},
      {T::New, "Galatians", "Be not deceived", "Ga:6:1:", "Eph:1:1:"},
      {T::New, "Ephesians", "Greeting to the Ephesians", "Eph:1:1:", "Eph:1:3:"},
      {T::New, "Ephesians", "Armor loins", "Eph:6:14:", "Eph:6:15:"},
      {T::New, "Ephesians", "Armor Breastpate", "Eph:6:14:", "Eph:6:15:"},
      {T::New, "Ephesians", "Final greeting Ephesians", "Eph:6:21:", "Ph'p:1:1:"},
      {T::New, "Philippians", "Salutation Philippi", "Ph'p:1:1:", "Ph'p:1:3:"},
      {T::New, "Philippians", "All things through Christ", "Ph'p:4:10:", "Col:1:1:"},
      {T::New, "Colossians", "Salutation Colosse", "Col:1:1:", "Col:1:3:"},
      {T::New, "Colossians", "Closing exhortation Colossians", "Col:4:7:", "1Th:1:1:"},
      {T::New, "1Thessalonians", "Greetings commendation Thessalonica", "1Th:1:1:", "1Th:2:1:"},
      {T::New, "1Thessalonians", "Conclusion benediction Thessalonica", "1Th:5:25:", "2Th:1:1:"},
      {T::New, "2Thessalonians", "Salutations Thessalonica", "2Th:1:1:", "2Th:1:3:"},
      {T::New, "2Thessalonians", "Endure through persecutions", "2Th:1:3:", "1Tm:1:1:"},
      {T::New, "2Thessalonians", "Damned for not believing the truth", "2Th:2:12:", "2Th:3:1:"},
      {T::New, "1Timothy", "Paul greets Timothy", "1Tm:1:1:", "1Tm:1:3:"},
      {T::New, "1Timothy", "Good fight of faith", "1Tm:6:11:", "2Tm:1:1:"},
      {T::New, "2Timothy", "Paul to Timothy", "2Tm:1:1:", "2Tm:1:3:"},
      {T::New, "2Timothy", "Final greetings 2Timothy", "2Tm:4:9:", "Ti:1:1:"},
      {T::New, "Titus", "Greeting Paul to Titus", "Ti:1:1:", "Ti:1:5:"},
      {T::New, "Titus", "Plans and greeting Titus", "Ti:3:12:", "Ph'm:1:1:"},
      {T::New, "Philemon", "Greeting Paul, Timothy unto Philemon", "Ph'm:1:1:", "Ph'm:1:4:"},
      {T::New, "Philemon", "Final greetings Philemon", "Ph'm:1:22:", "Heb:1:1:"},
      {T::New, "Hebrews", "God hath spoken to us by his Son", "Heb:1:1:", "Heb:1:5:"},
      {T::New, "Hebrews", "Benediction Hebrews", "Heb:13:18:", "Jas:1:1:"},
      {T::New, "James", "Salutation to twelve tribes", "Jas:1:1:", "Jas:1:2:"},
      {T::New, "James", "If any of you do err", "Jas:5:19:", "1Pe:1:1:"},
      {T::New, "1Peter", "Salutation 1Peter", "1Pe:1:1:", "1Pe:1:3:"},
      {T::New, "1Peter", "The God of all grace", "1Pe:5:10:", "2Pe:1:1:"},
      {T::New, "2Peter", "Salutation 2Peter", "2Pe:1:1:", "2Pe:1:5:"},
      {T::New, "2Peter", "Grow in grace and knowledge of Jesus", "2Pe:3:18:", "1Jo:1:1:"},
      {T::New, "1John", "God's son Jesus Christ", "1Jo:1:1:", "1Jo:1:5:"},
      {T::New, "1John", "Know that ye have eternal life", "1Jo:5:10:", "2Jo:1:1:"},
      {T::New, "2John", "Greeting 2John", "2Jo:1:1:", "2Jo:1:4:"},
      {T::New, "2John", "Final greeting 2John", "2Jo:1:12:", "3Jo:1:1:"},
      {T::New, "3John", "Salutation 3John", "3Jo:1:1:", "3Jo:1:5:"},
      {T::New, "3John", "Conclusion 3John", "3Jo:1:13:", "Jude:1:1:"},
      {T::New, "Jude", "Salutation", "Jude:1:1:", "Jude:1:3:"},
      {T::New, "Jude", "Conclusion", "Jude:1:24:", "Re:1:1:"},
      {T::New, "Revelation", "The revelation of Jesus Christ", "Re:1:1:", "Re:1:4:"},
      {T::New, "Revelation", "Behold, I come quickly", "Re:22:6:", "Re:22:22:"},
  };
  return rows;
}

TEST(TopicTable, FixedRowsAsPrinted) {
  // With no break, the loop keeps the last row of that name. Names are unique, so it is the only
  // one.
  for (const Fixed& f : fixedRows()) {
    SCOPED_TRACE(std::string(f.name));
    const TopicRow* found = nullptr;
    for (const TopicRow& row : topics(f.testament))
      if (row.name == f.name) found = &row;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->section, f.section);
    EXPECT_EQ(found->startKey, f.start);
    // Tower of Babel is the only entry here with an empty stop, so its stop key goes unchecked.
    if (!f.stop.empty()) {
      EXPECT_EQ(found->stopKey, f.stop);
    }
  }
  // Book order of the titles: the psalms follow Job's last topic, the
  // proverbs end before Ecclesiastes.
  auto rows = topics(Testament::Old);
  // The Psalms section's first index anchors the title checks. The Job row just before it shows
  // that Psalms follows Job's last topic.
  const TopicSection* psalms = topicSection(Testament::Old, "Psalms");
  ASSERT_NE(psalms, nullptr);
  EXPECT_EQ(rows[psalms->first - 1].name, "Job submits to God, God blesses Job");
  // Index 22 from the section start is the 23rd psalm.
  EXPECT_EQ(rows[psalms->first + 22].name, "The Lord is my shepherd");
  // Psalms holds 150 rows, so 150 + 30 lands on the 31st Proverbs row.
  EXPECT_EQ(rows[psalms->first + 150 + 30].name, "Words of king Lemuel");
}

// Within a book the Old Testament rows follow the text: the first starts at
// the book's first verse, each stops where the next starts, the last at the
// next book. Only the nested Japheth row, the colon-less Zechariah key and
// Malachi's last stop break the rule.
TEST(TopicTable, OldTestamentRowsFollowTheBuildRule) {
  auto rows = topics(Testament::Old);
  for (const TopicSection& s : topicSections(Testament::Old)) {
    SCOPED_TRACE(std::string(s.name));
    // Psalms and Proverbs rows are titles with neither key, so the chaining rule does not apply to
    // them.
    if (s.name == "Psalms" || s.name == "Proverbs") {
      for (std::size_t i = s.first; i < s.first + s.count; ++i)
        EXPECT_TRUE(rows[i].startKey.empty() && rows[i].stopKey.empty()) << rows[i].name;
      continue;
    }
    const std::string prefix = std::string(s.book->prefix);
    // Every other book's first row starts at chapter 1, verse 1 of that book.
    EXPECT_EQ(rows[s.first].startKey, prefix + ":1:1:");
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
      const TopicRow& row = rows[i];
      SCOPED_TRACE(std::string(row.name));
      EXPECT_EQ(prefixOf(row.startKey), s.book->prefix);
      const bool last = i + 1 == s.first + s.count;
      // Expected stop: the next row's start, or for a book's last row the book's stopKey, except
      // that Malachi's last row stops at "Mal:1:1:".
      std::string_view expectedStop =
          last ? (s.name == "Malachi" ? std::string_view("Mal:1:1:") : s.book->stopKey)
               : rows[i + 1].startKey;
      // The Noah row spans the nested Japheth row and stops at Ge:11:1:, not at Ge:10:2: where
      // Japheth starts.
      if (row.name == "Decendants of the sons of Noah") expectedStop = "Ge:11:1:";
      // The next start is "Zec:1:7" without its colon, while this stop keeps the colon.
      if (row.name == "A call to return to the Lord") expectedStop = "Zec:1:7:";
      EXPECT_EQ(row.stopKey, expectedStop);
      if (!last && row.name != "Decendants of the sons of Noah") {
        // The keys are compared as (chapter, verse) pairs, because as strings "Ge:10:1:" would
        // sort before "Ge:9:1:".
        EXPECT_LT(place(row.startKey), place(rows[i + 1].startKey)) << rows[i + 1].name;
      }
    }
  }
}

// New Testament rows are ranges of their own, in text order within a book,
// each ending after it starts; the first at chapter 1 verse 1, the last at
// the next book (2 Thessalonians and Revelation excepted).
TEST(TopicTable, NewTestamentRowsFollowTheText) {
  auto rows = topics(Testament::New);
  auto books = data::books(Testament::New);
  // Counts rows whose start equals the previous row's stop.
  int chained = 0;
  for (const TopicSection& s : topicSections(Testament::New)) {
    SCOPED_TRACE(std::string(s.name));
    const std::string prefix = std::string(s.book->prefix);
    EXPECT_EQ(rows[s.first].startKey, prefix + ":1:1:");
    const TopicRow& last = rows[s.first + s.count - 1];
    // The last rows of 2Thessalonians and Revelation do not stop at their book's stopKey.
    if (s.name != "2Thessalonians" && s.name != "Revelation") {
      EXPECT_EQ(last.stopKey, s.book->stopKey);
    }
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
      const TopicRow& row = rows[i];
      SCOPED_TRACE(std::string(row.name));
      EXPECT_EQ(prefixOf(row.startKey), s.book->prefix);
      // A stop key in the same book must come after the start. A stop key outside the book must be
      // the book's stopKey, or "Re:22:22:" for the last book.
      if (prefixOf(row.stopKey) == s.book->prefix) {
        EXPECT_LT(place(row.startKey), place(row.stopKey));
      } else {
        // A book number below the book count means this is not the last book.
        EXPECT_EQ(row.stopKey, s.book->number < int(books.size()) ? s.book->stopKey
                                                                    : std::string_view("Re:22:22:"));
      }
      if (i > s.first) {
        // Starts may be equal, as with the two Armor rows at Eph:6:14:, but they may never go
        // backward.
        EXPECT_LE(place(rows[i - 1].startKey), place(row.startKey));
        if (rows[i - 1].stopKey == row.startKey) ++chained;
      }
    }
  }
  // Most rows start where the row before stops.
  EXPECT_GE(chained, 700);
}

// Over the shipped verse files: every key names a verse (but the stop keys
// that are meant to name none), and every passage holds verses.
class ShippedTopics : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path app = test::appDir();
    if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
    for (Testament t : {Testament::Old, Testament::New}) {
      // The first word of each verse-file line is a verse key. A line with no space counts whole.
      auto text = platform::readFile(app / std::string(store::verseFile(t, false)));
      ASSERT_TRUE(text);
      for (std::string_view line : platform::splitLines(*text)) {
        auto end = line.find(' ');
        // The array of two is indexed by the testament's integer value, which must therefore be 0
        // or 1.
        keys[int(t)].insert(std::string(line.substr(0, end)));
      }
    }
  }
  bool known(Testament t, std::string_view key) const {
    // A key without a final colon is matched as a prefix. lower_bound finds the first stored key
    // not below it, so "Zec:1:7" finds "Zec:1:7:".
    if (!key.empty() && key.back() != ':') {  // a prefix of keys
      auto it = keys[int(t)].lower_bound(std::string(key));
      return it != keys[int(t)].end() && it->starts_with(key);
    }
    // A key that ends in a colon must match a stored key exactly.
    return keys[int(t)].count(std::string(key)) > 0;
  }
  std::set<std::string> keys[2];
};

TEST_F(ShippedTopics, EveryKeyNamesAVerse) {
  for (Testament t : {Testament::Old, Testament::New}) {
    for (const TopicRow& row : topics(t)) {
      // Title rows have no keys to check.
      if (row.startKey.empty()) continue;
      EXPECT_TRUE(known(t, row.startKey)) << row.name << " " << row.startKey;
      // Only "Re:22:22:" is allowed to name no verse.
      if (row.stopKey != "Re:22:22:") {
        EXPECT_TRUE(known(t, row.stopKey)) << row.name << " " << row.stopKey;
      }
    }
  }
  // This confirms that "Re:22:22:" is past the last verse and is not a key in the verse file.
  EXPECT_FALSE(known(Testament::New, "Re:22:22:"));
}

}  // namespace
}  // namespace lumen::data

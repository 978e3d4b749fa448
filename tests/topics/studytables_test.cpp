// The prophecy, psalm, proverb and parable tables: counts per book and per
// Gospel, unique names, the rows every reader can check against the printed
// outline, and over the shipped verse files: every key names a verse, every
// passage holds verses in order, and every prophecy's passages follow the
// references written in its name.
#include "data/parabletable.h"
#include "data/prophecytable.h"
#include "data/psalmtable.h"
#include "platform/textfile.h"
#include "store/versekey.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

namespace lumen::data {
namespace {

namespace fs = std::filesystem;

TEST(StudyTableText, ParsersRefuseDamagedLines) {
  std::vector<ProphecyRow> prophecyRows;
  // The line has ten tab-separated fields: book, name, then a start and a stop key for each of
  // four slots. Here the second Old and second New slots hold the sentinel keys, so only Prophecy
  // and Fulfilment count as present.
  EXPECT_EQ(parseProphecyTable("Genesis\tA. Genesis 1:1 John 1:1\tGe:1:1:\tGe:1:2:\tGe:0:0:\tGe:0:0:"
                               "\tM't:0:0:\tM't:0:0:\tJoh:1:1:\tJoh:1:2:\r\n\n",
                               prophecyRows),
            0u);
  // The trailing "\r\n\n" yields no second row and no refusal: the carriage return and the blank
  // line are tolerated.
  ASSERT_EQ(prophecyRows.size(), 1u);
  EXPECT_TRUE(prophecyRows[0].has(ProphecySlot::Prophecy));
  EXPECT_FALSE(prophecyRows[0].has(ProphecySlot::SecondOld));
  EXPECT_FALSE(prophecyRows[0].has(ProphecySlot::SecondNew));
  // The Fulfilment range is read from the last two fields, so its stop is the tenth field.
  EXPECT_EQ(prophecyRows[0].range(ProphecySlot::Fulfilment).stop, "Joh:1:2:");
  EXPECT_EQ(parseProphecyTable("Genesis\tA\tGe:1:1:\n", prophecyRows), 1u);

  std::vector<PsalmRow> psalmRows;
  // Psalm fields: number, key, a flag, title and mark. "T" gives wholeTitle and "U" does not, and
  // an empty last field leaves the mark empty.
  EXPECT_EQ(parsePsalmTable("1\tPsalms:1:\tT\tTitle\t\n4\tPsalms:4:\tU\t'H'\tmark\n", psalmRows), 0u);
  ASSERT_EQ(psalmRows.size(), 2u);
  EXPECT_TRUE(psalmRows[0].mark.empty());
  EXPECT_TRUE(psalmRows[0].wholeTitle);
  EXPECT_FALSE(psalmRows[1].wholeTitle);
  // Cleared so the refusal below is judged on fresh rows.
  psalmRows.clear();
  EXPECT_EQ(parsePsalmTable("1\tPsalms:1:\tT\tTitle\t\nx\tPsalms:2:\tU\t'H'\t\n", psalmRows), 2u);
  std::vector<ProverbRow> proverbRows;
  EXPECT_EQ(parseProverbTable("1\tProverb:1:\tWisdom\textra\n", proverbRows), 1u);
  std::vector<ParableRow> parableRows;
  // A parable line carrying only one key pair is refused. The parable rows tested below carry ten
  // keys for five ranges.
  EXPECT_EQ(parseParableTable("Seed\tM't:0:0:\tM't:0:0:\n", parableRows), 1u);
}

// The expected counts add up to 286 (18+1+4+1+1+5+4+76+2+119+6+2+9+1+1+3+2+26+5), so the book list
// covers every row.
TEST(ProphecyTable, BooksInOrderWithTheirCounts) {
  const std::vector<std::pair<std::string_view, std::size_t>> expected = {
      {"Genesis", 18}, {"Numbers", 1}, {"Deuteronomy", 4}, {"Ruth", 1}, {"1Samuel", 1},
      {"2Samuel", 5}, {"1Chronicles", 4}, {"Psalms", 76}, {"Proverbs", 2}, {"Isaiah", 119},
      {"Jeremiah", 6}, {"Ezekiel", 2}, {"Daniel", 9}, {"Hosea", 1}, {"Joel", 1}, {"Micah", 3},
      {"Haggai", 2}, {"Zechariah", 26}, {"Malachi", 5}};
  auto rows = prophecies();
  ASSERT_EQ(rows.size(), 286u);
  ASSERT_EQ(prophecyBooks().size(), expected.size());
  // at runs across all books without resetting, so each book's rows must form one block, in the
  // listed book order.
  std::size_t at = 0;
  for (std::size_t b = 0; b < expected.size(); ++b) {
    EXPECT_EQ(prophecyBooks()[b], expected[b].first);
    for (std::size_t i = 0; i < expected[b].second; ++i, ++at)
      EXPECT_EQ(rows[at].book, expected[b].first) << rows[at].name;
  }
  std::set<std::string_view> names;
  int doubleSpaced = 0, secondOld = 0, secondNew = 0;
  for (const ProphecyRow& row : rows) {
    // insert(...).second is false for a name seen before, so this fails once for each duplicate
    // name.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Five names hold a double space. The lookups below use those names exactly as stored, double
    // spaces included.
    if (row.name.find("  ") != std::string_view::npos) ++doubleSpaced;
    secondOld += row.has(ProphecySlot::SecondOld);
    secondNew += row.has(ProphecySlot::SecondNew);
    // Sentinels stand as start and stop alike, each in its testament's slots.
    for (ProphecySlot slot : {ProphecySlot::Prophecy, ProphecySlot::SecondOld,
                              ProphecySlot::SecondNew, ProphecySlot::Fulfilment}) {
      // Slots Prophecy and SecondOld belong to the Old Testament, SecondNew and Fulfilment to the
      // New, which decides which sentinel an absent slot must hold.
      const bool old = slot == ProphecySlot::Prophecy || slot == ProphecySlot::SecondOld;
      if (!row.has(slot)) {
        EXPECT_EQ(row.range(slot).start, old ? kOldSentinel : kNewSentinel) << row.name;
        EXPECT_EQ(row.range(slot).stop, row.range(slot).start) << row.name;
      }
    }
    // Only the second slots may be absent: each row needs both its prophecy and its fulfilment.
    EXPECT_TRUE(row.has(ProphecySlot::Prophecy) && row.has(ProphecySlot::Fulfilment)) << row.name;
  }
  EXPECT_EQ(doubleSpaced, 5);
  EXPECT_EQ(secondOld, 26);
  EXPECT_EQ(secondNew, 140);
  // These names are looked up as stored, with doubled spaces, a missing full stop and their own
  // spellings, so findProphecy must return them unaltered.
  for (std::string_view name :
       {"The Lord would give the Messiah the words to speak.  Deuteronomy 18:15-19 John 12:48-50",
        "He will thirst. Psalm 69:21  John 19:28-30",
        "Mockers will shake their heads at the Messiah.  Psalm 109:25 Mark 15:29-30",
        "Him whom man despiseth.  Isaiah 49:7 John 10:20",
        "Gave my back to the smiters.  Isaiah 50:6 Matthew 27:26",
        "Descendant of Abraham. Genesis 22:18 Galations 3:16",
        "He is the the Son of God. Isaiah 9:6 Luke 1:35",
        "Israel would be scattered as a result of rejecting Messiah Zechariah 13:7-9 Matthew 26:31-56"})
    EXPECT_NE(findProphecy(name), nullptr) << name;
  EXPECT_EQ(rows.front().name, "Born of the seed of a woman. Genesis 3:15 Luke 1:34-35");
  EXPECT_EQ(rows.back().name, "Messiah's messenger would turn many to righteousness. Malachi 4:6 Luke 1:16-17");
}

// Each stop key is the verse after the last one named. "Luke 1:34-35" gives Lu:1:34: to Lu:1:36:.
// "Zechariah 11:1-17" ends its chapter, so its stop is Zec:12:1:.
TEST(ProphecyTable, TellingRowsAsPrinted) {
  struct Telling {
    std::string_view name;
    std::array<std::string_view, 8> keys;
  };
  const Telling rows[] = {
      {"Born of the seed of a woman. Genesis 3:15 Luke 1:34-35",
       {"Ge:3:15:", "Ge:3:16:", "Isa:7:14:", "Isa:7:15:", "M't:0:0:", "M't:0:0:", "Lu:1:34:", "Lu:1:36:"}},
      {"Defeat Satan. Genesis 3:15 1 John 3:8",
       {"Ge:3:15:", "Ge:3:16:", "Ge:0:0:", "Ge:0:0:", "Ro:16:20:", "Ro:16:21:", "1Jo:3:8:", "1Jo:3:9:"}},
      {"Descendant of Abraham. Genesis 12:3 Matthew 1:1",
       {"Ge:12:3:", "Ge:12:4:", "Isa:9:6:", "Isa:9:8:", "Lu:3:22:", "Lu:4:1:", "M't:1:1:", "M't:1:2:"}},
      {"First Advent and rejection of Messiah. Zechariah 11:1-17 Matthew 23:1-4",
       {"Zec:11:1:", "Zec:12:1:", "Zec:12:1:", "Mal:1:1:", "Joh:5:43:", "Joh:5:44:", "M't:23:1:", "M't:23:5:"}},
      {"Messiah will overthrow Gentile nations. Haggai 2:20-23 Revelation 19:11-21",
       {"Hag:2:20:", "Zec:1:1:", "Eze:38:1:", "Eze:40:1:", "Jude:1:14:", "Jude:1:17:", "Re:19:11:", "Re:20:1:"}},
      {"Messiah's messenger would turn many to righteousness. Malachi 4:6 Luke 1:16-17",
       {"Mal:4:6:", "Mal:4:7:", "Ge:0:0:", "Ge:0:0:", "M't:3:1:", "M't:3:3:", "Lu:1:16:", "Lu:1:18:"}},
  };
  for (const Telling& t : rows) {
    const ProphecyRow* row = findProphecy(t.name);
    ASSERT_NE(row, nullptr) << t.name;
    for (std::size_t i = 0; i < 4; ++i) {
      // ranges is in slot order Prophecy, SecondOld, SecondNew, Fulfilment, the same order as the
      // key pairs in a table line. keys[2i] is the start and keys[2i+1] is the stop.
      EXPECT_EQ(row->ranges[i].start, t.keys[2 * i]) << t.name << " slot " << i;
      EXPECT_EQ(row->ranges[i].stop, t.keys[2 * i + 1]) << t.name << " slot " << i;
    }
  }
}

TEST(PsalmTable, RowsTopicsMarksAndTitles) {
  auto rows = psalms();
  ASSERT_EQ(rows.size(), 150u);
  std::set<std::string_view> topics;
  std::map<int, std::string_view> marks;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row i is psalm i+1, and its key is chapter-level with no verse. For example, i = 21 gives
    // "Psalms:22:".
    EXPECT_EQ(rows[i].number, int(i) + 1);
    EXPECT_EQ(rows[i].key, "Psalms:" + std::to_string(i + 1) + ":");
    // Each topic is used by exactly one psalm.
    EXPECT_TRUE(topics.insert(rows[i].topic).second) << rows[i].topic;
    if (!rows[i].mark.empty()) marks[rows[i].number] = rows[i].mark;
    // Our headings stand in single quotes; the superscription follows them
    // when the psalm is shown.
    if (!rows[i].wholeTitle) {
      // Only rows without wholeTitle must be a quoted heading: at least one character between an
      // opening and a closing quote, with no quote inside.
      const std::string_view t = rows[i].title;
      EXPECT_TRUE(t.size() > 2 && t.front() == '\'' && t.back() == '\'' &&
                  t.substr(1, t.size() - 2).find('\'') == std::string_view::npos)
          << rows[i].number << " " << t;
    }
  }
  // Nineteen psalms carry a mark. Every other psalm must have an empty mark, because marks gathers
  // only non-empty ones.
  const std::map<int, std::string_view> expectedMarks = {
      {2, "1st Messianic Psalm"}, {8, "2nd Messianic Psalm"}, {16, "3rd Messianic Psalm"},
      {21, "4th Messianic Psalm"}, {22, "5th Messianic Psalm"}, {23, "6th Messianic Psalm"},
      {40, "7th Messianic Psalm"}, {41, "8th Messianic Psalm"}, {45, "9th Messianic Psalm"},
      {46, "10th Messianic Psalm"}, {47, "11th Messianic Psalm"}, {48, "12th Messianic Psalm"},
      {68, "13th Messianic Psalm"}, {69, "14th Messianic Psalm"}, {72, "15th Messianic Psalm"},
      {89, "16th Messianic Psalm"}, {102, "17th Messianic Psalm"}, {110, "18th Messianic Psalm"},
      {118, "19th Messianic Psalm"}};
  EXPECT_EQ(marks, expectedMarks);
  // All of these are wholeTitle rows, even 3, 22, 23 and 51, whose titles begin with a quote. A
  // leading quote alone therefore does not make a row a heading.
  const std::map<int, std::pair<std::string_view, std::string_view>> telling = {
      {1, {"The Genesis Book", "Book I The Genesis Book Concerning Man"}},
      {2, {"Heathen rage", "Why do the heathen rage"}},
      {3, {"Prayer morning", "'A prayer of confidence in God' A psalm of David, when he fled from Absalom his son"}},
      {22, {"Anguish and praise", "'A cry of anguish and song of praise' To the chief musician upon Aijeleth Shahar. A psalm of David"}},
      {23, {"The Lord is my shepherd", "'The Lord is my Shepherd' A psalm of David"}},
      {51, {"Prayer for cleansing", "'To the chief musician, A psalm of David, when Nathan the prophet came unto him, after he had gone in to Bathsheba.'"}},
      {71, {"Prayer for help in old age", "A prayer for help in old age"}},
      {119, {"Thy Judgement,mercies and words", "Thy Judgement,mercies and words"}},
      {150, {"Let everthing that has breath praise", "Let everything that hath breath praise the Lord"}}};
  for (const auto& [n, tt] : telling) {
    EXPECT_EQ(rows[std::size_t(n - 1)].topic, tt.first) << n;
    EXPECT_EQ(rows[std::size_t(n - 1)].title, tt.second) << n;
    EXPECT_TRUE(rows[std::size_t(n - 1)].wholeTitle) << n;
  }
  for (auto [n, topic] : {std::pair{13, "How long, O Lord, how long"}, {31, "In thee,O Lord do I put my trust"},
                          {44, "Present troubles"}, {73, "Mystery of prosperous wickedness"},
                          {83, "Prayer destruction Israel's enemies"}, {135, "The greatness of the Lord"}})
    EXPECT_EQ(rows[std::size_t(n - 1)].topic, topic) << n;

  // Each of the 22 headings opens a block of eight verses. Heading i is keyed at verse 1+8i, so
  // the last, i = 21, is Psalms:119:169:, "The twenty-second: Tau".
  auto headings = psalm119Headings();
  const char* names[] = {"Aleph", "Beth", "Gimel", "Daleth", "He", "Vau", "Zain", "Cheth",
                         "Teth", "Jod", "Caph", "Lamed", "Mem", "Nun", "Samech", "Ain",
                         "Pe", "Tzaddi", "Koph", "Resh", "Schin", "Tau"};
  const char* ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh",
                            "eighth", "ninth", "tenth", "eleventh", "twelfth", "thirteenth",
                            "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth",
                            "nineteenth", "twentieth", "twenty-first", "twenty-second"};
  ASSERT_EQ(headings.size(), 22u);
  for (std::size_t i = 0; i < 22; ++i) {
    // These keys carry a verse, unlike the chapter-level psalm keys, and the shipped-file test
    // looks them up as they stand.
    EXPECT_EQ(headings[i].key, "Psalms:119:" + std::to_string(1 + 8 * i) + ":");
    EXPECT_EQ(headings[i].heading, std::string("The ") + ordinals[i] + ": " + names[i]);
  }
}

TEST(ProverbTable, TheThirtyOneTopics) {
  const char* expected[] = {"Wisdom", "The reward of heeding wisdom", "Exhortations to obedience",
                            "A father's wisdom", "Immorality", "Idleness, seven deadly sins",
                            "The wiles of a harlot", "Wisdom is everlasting", "Wisdom's invitation",
                            "1 Wise verses foolish", "2 Wise verses foolish", "3 Wise verses foolish",
                            "4 Wise verses foolish", "5 Wise verses foolish", "6 Wise verses foolish",
                            "1 Moral precepts", "2 Moral precepts", "3 Moral precepts",
                            "4 Moral precepts", "5 Moral precepts", "6 Moral precepts",
                            "7 Moral precepts", "8 Moral precepts", "9 Moral precepts",
                            "1 Comparisons", "2 Comparisons", "3 Comparisons", "4 Comparisons",
                            "5 Comparisons", "Words of Agur", "Words of king Lemuel"};
  auto rows = proverbs();
  // One row per chapter; key "Proverb:N:" is chapter-level, like the psalm keys.
  ASSERT_EQ(rows.size(), 31u);
  for (std::size_t i = 0; i < 31; ++i) {
    EXPECT_EQ(rows[i].number, int(i) + 1);
    EXPECT_EQ(rows[i].key, "Proverb:" + std::to_string(i + 1) + ":");
    EXPECT_EQ(rows[i].topic, expected[i]);
  }
}

TEST(ParableTable, NamesGospelCountsAndTellingRows) {
  // The rows must appear in exactly this order and spelling, including the trailing space in
  // "Mustard seed ".
  const char* names[] = {
      "Barren fig tree", "Bread of Life", "Candle under a bushel", "Compassion of the Samaritan",
      "Counting the cost", "Creditor which had two debtors", "Dishonest steward",
      "Faithful steward,unfaithful servant", "Fig tree", "Forgiveness", "Full net", "Great supper",
      "Hidden treasure", "Humility", "Lazarus and the rich man", "Leaven", "Lending friend",
      "Lost coin", "Lost sheep", "Marriage feast", "Master returns from journey",
      "Mote and the beam", "Mustard seed ", "New cloth on an old garment",
      "New wine into old bottles", "Old and new treasures", "Pearl of great price",
      "Pharisee and the publican", "Prodigal son", "Rejected stones", "Rich fool", "Seed",
      "Servant's duty", "Seven unclean spirits", "Sheep and the Goats", "Shepherd and the Sheep",
      "Sower went out to sow his seed", "Talents or ten pounds", "Ten virgins", "Two foundations",
      "Two sons", "Unbelief", "Vine and the Branches", "Watching for the Lord", "Wedding guests",
      "Wheat and tares", "Wicked husbandmen", "Widow and the judge", "Workers in the vineyard"};
  auto rows = parables();
  ASSERT_EQ(rows.size(), 49u);
  // A pattern string lists the Gospels present in the order M, K, L, J. SecondLuke is counted
  // separately and never enters the pattern.
  std::map<std::string, int> patterns;
  int secondLuke = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, names[i]);
    std::string pattern;
    for (auto [slot, letter] : {std::pair{ParableSlot::Matthew, 'M'}, {ParableSlot::Mark, 'K'},
                                {ParableSlot::Luke, 'L'}, {ParableSlot::John, 'J'}})
      if (rows[i].has(slot)) pattern += letter;
    ++patterns[pattern];
    if (rows[i].has(ParableSlot::SecondLuke)) {
      ++secondLuke;
      // A second Luke passage only appears on a row that also has a first Luke passage.
      EXPECT_TRUE(rows[i].has(ParableSlot::Luke)) << rows[i].name;
    }
    // For each of the five slots, an absent slot's stop is that slot's sentinel. Start is not
    // checked here.
    for (int s = 0; s < 5; ++s) {
      const auto slot = ParableSlot(s);
      if (!rows[i].has(slot)) EXPECT_EQ(rows[i].range(slot).stop, parableSentinel(slot)) << rows[i].name;
    }
  }
  // 11+2+17+3+7+9 = 49, with no empty pattern, so every parable has at least one Gospel account.
  const std::map<std::string, int> expected = {{"M", 11}, {"K", 2}, {"L", 17}, {"J", 3},
                                               {"ML", 7}, {"MKL", 9}};
  EXPECT_EQ(patterns, expected);
  EXPECT_EQ(secondLuke, 1);

  struct Telling {
    std::string_view name;
    std::array<std::string_view, 10> keys;
  };
  // Ten keys make five ranges in the order Matthew, Mark, Luke, second Luke, John. Absent slots
  // hold their Gospel's sentinel as both start and stop.
  const Telling telling[] = {
      {"Barren fig tree", {"M't:0:0:", "M't:0:0:", "M'r:0:0:", "M'r:0:0:", "Lu:13:6:", "Lu:13:11:", "Lu:0:0:", "Lu:0:0:", "Joh:0:0:", "Joh:0:0:"}},
      {"Bread of Life", {"M't:0:0:", "M't:0:0:", "M'r:0:0:", "M'r:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Joh:6:25:", "Joh:6:60:"}},
      {"Candle under a bushel", {"M't:5:14:", "M't:5:17:", "M'r:4:21:", "M'r:4:26:", "Lu:8:16:", "Lu:8:19:", "Lu:11:33:", "Lu:11:37:", "Joh:0:0:", "Joh:0:0:"}},
      {"Hidden treasure", {"M't:13:44:", "M't:13:45:", "M'r:0:0:", "M'r:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Joh:0:0:", "Joh:0:0:"}},
      {"Seed", {"M't:0:0:", "M't:0:0:", "M'r:4:26:", "M'r:4:30:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Joh:0:0:", "Joh:0:0:"}},
      {"Sower went out to sow his seed", {"M't:13:1:", "M't:13:24:", "M'r:4:1:", "M'r:4:21:", "Lu:8:4:", "Lu:8:16:", "Lu:0:0:", "Lu:0:0:", "Joh:0:0:", "Joh:0:0:"}},
      {"Shepherd and the Sheep", {"M't:0:0:", "M't:0:0:", "M'r:0:0:", "M'r:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Joh:10:1:", "Joh:11:1:"}},
      {"Workers in the vineyard", {"M't:20:1:", "M't:20:17:", "M'r:0:0:", "M'r:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Lu:0:0:", "Joh:0:0:", "Joh:0:0:"}},
  };
  for (const Telling& t : telling) {
    const ParableRow* row = findParable(t.name);
    ASSERT_NE(row, nullptr) << t.name;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(row->ranges[i].start, t.keys[2 * i]) << t.name << " slot " << i;
      EXPECT_EQ(row->ranges[i].stop, t.keys[2 * i + 1]) << t.name << " slot " << i;
    }
  }
  // Stops are exclusive, so one parable's Luke stop may equal the next parable's Luke start,
  // Lu:12:41:, without the passages overlapping.
  EXPECT_EQ(findParable("Watching for the Lord")->range(ParableSlot::Luke).stop, "Lu:12:41:");
  EXPECT_EQ(findParable("Faithful steward,unfaithful servant")->range(ParableSlot::Luke).start, "Lu:12:41:");
}

// ---------------------------------------------------------------------------
// Over the shipped verse files.

class ShippedStudyTables : public ::testing::Test {
 protected:
  // The test is skipped, not failed, when there is no app folder or no Old Testament verse file in
  // it.
  void SetUp() override {
    fs::path app = test::appDir();
    if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
    for (Testament t : {Testament::Old, Testament::New}) {
      // Both testaments are read into keys and order before any test body runs.
      auto text = platform::readFile(app / std::string(store::verseFile(t, false)));
      ASSERT_TRUE(text);
      for (std::string_view line : platform::splitLines(*text)) {
        // The key is the text before the first space. A line without a space is taken whole as its
        // key, since find returns npos.
        const std::string key(line.substr(0, line.find(' ')));
        // order maps each key to its line index. A repeated key would keep only its later index,
        // while keys keeps both.
        order[int(t)][key] = keys[int(t)].size();
        keys[int(t)].push_back(key);
      }
    }
  }
  // The position of a key in its file, or nothing.
  std::optional<std::size_t> at(Testament t, std::string_view key) const {
    // The maps are keyed by std::string with the default comparator, so the view is copied to a
    // string for the lookup.
    auto it = order[int(t)].find(std::string(key));
    if (it == order[int(t)].end()) return std::nullopt;
    return it->second;
  }
  // The range is a passage: both keys name verses of the file (or the stop
  // is the file's end, past the last verse) and the stop comes later.
  void expectPassage(Testament t, KeyRange r, std::string_view what) const {
    auto start = at(t, r.start);
    EXPECT_TRUE(start) << what << " " << r.start;
    auto stop = at(t, r.stop);
    // Mal:4:7: is not a line of the file. It is taken as keys.size(), one past the last line, so a
    // passage ending after Mal:4:6: still passes.
    if (!stop && r.stop == "Mal:4:7:") stop = keys[int(t)].size();  // runs to the end
    EXPECT_TRUE(stop) << what << " " << r.stop;
    if (start && stop) {
      // The comparison is strict, so a passage whose stop equals or precedes its start fails.
      EXPECT_LT(*start, *stop) << what << " " << r.start << " " << r.stop;
    }
  }
  // The verse after the one named: the next line's key, or past the end.
  std::string after(Testament t, const std::string& key) const {
    auto i = at(t, key);
    // An unknown key gives a marker string that matches no real key, so the caller's comparison
    // fails and names the missing verse.
    if (!i) return "(no verse " + key + ")";
    if (*i + 1 < keys[int(t)].size()) return keys[int(t)][*i + 1];
    // After the file's last verse: the verse that would follow.
    const auto colon = key.rfind(':', key.size() - 2);
    return key.substr(0, colon + 1) + std::to_string(std::stoi(key.substr(colon + 1)) + 1) + ":";
  }
  // Both arrays are indexed by int(Testament), so Old and New must convert to 0 and 1.
  std::vector<std::string> keys[2];
  std::map<std::string, std::size_t> order[2];
};

TEST_F(ShippedStudyTables, EveryPassageHoldsVersesInOrder) {
  for (const ProphecyRow& row : prophecies()) {
    for (int s = 0; s < 4; ++s) {
      // Absent slots hold sentinel keys that name no verse, so they are skipped rather than looked
      // up.
      if (!row.has(ProphecySlot(s))) continue;
      expectPassage(s < 2 ? Testament::Old : Testament::New, row.ranges[std::size_t(s)], row.name);
    }
  }
  for (const ParableRow& row : parables()) {
    // Both Luke slots use the "Lu:" prefix. A start key with another Gospel's prefix fails even
    // when it names a real verse.
    const std::string_view prefixes[5] = {"M't:", "M'r:", "Lu:", "Lu:", "Joh:"};
    for (int s = 0; s < 5; ++s) {
      if (!row.has(ParableSlot(s))) continue;
      const KeyRange& r = row.ranges[std::size_t(s)];
      EXPECT_EQ(r.start.substr(0, prefixes[s].size()), prefixes[s]) << row.name;
      expectPassage(Testament::New, r, row.name);
    }
  }
  for (const PsalmRow& row : psalms())
    EXPECT_TRUE(at(Testament::Old, std::string(row.key) + "1:")) << row.key;
  for (const ProverbRow& row : proverbs())
    EXPECT_TRUE(at(Testament::Old, std::string(row.key) + "1:")) << row.key;
  for (const SectionHeading& h : psalm119Headings()) EXPECT_TRUE(at(Testament::Old, h.key)) << h.key;
}

// A reference as the names write it: a book, a chapter, a verse and maybe a
// last verse ("Psalm 22:12-18", "1 John 3:8", "Galations 3:16").
struct Reference {
  std::string prefix;
  // last equals first when the reference names a single verse.
  int chapter = 0, first = 0, last = 0;
};

std::optional<std::string> prefixOfBook(const std::string& book) {
  // The map translates book names as the names write them into verse-file prefixes. Several
  // spellings map to one prefix, and a book not listed yields nothing.
  static const std::map<std::string, std::string> prefixes = {
      {"Genesis", "Ge"}, {"Numbers", "Nu"}, {"Deuteronomy", "De"}, {"Ruth", "Ru"},
      {"1 Samuel", "1Sa"}, {"2 Samuel", "2Sa"}, {"1 Chronicles", "1Ch"}, {"Psalm", "Psalms"},
      {"Proverbs", "Proverb"}, {"Isaiah", "Isa"}, {"Jeremiah", "Jer"}, {"Ezekiel", "Eze"},
      {"Daniel", "Da"}, {"Hosea", "Ho"}, {"Joel", "Joe"}, {"Micah", "Mic"}, {"Haggai", "Hag"},
      {"Zechariah", "Zec"}, {"Malachi", "Mal"}, {"Matthew", "M't"}, {"Mathew", "M't"},
      {"Mark", "M'r"}, {"Luke", "Lu"}, {"John", "Joh"}, {"Acts", "Ac"}, {"Romans", "Ro"},
      {"1 Corinthians", "1Co"}, {"Galatians", "Ga"}, {"Galations", "Ga"}, {"Ephesians", "Eph"},
      {"Philippians", "Ph'p"}, {"Colossians", "Col"}, {"1 Timothy", "1Tm"}, {"Hebrews", "Heb"},
      {"1 Peter", "1Pe"}, {"2Peter", "2Pe"}, {"1 John", "1Jo"}, {"Revelation", "Re"},
      {"Rev", "Re"}};
  auto it = prefixes.find(book);
  if (it == prefixes.end()) return std::nullopt;
  return it->second;
}

// The two references that end a name: the prophecy's, then the
// fulfilment's. Nothing when the name does not end so.
std::optional<std::pair<Reference, Reference>> namedReferences(std::string_view name) {
  // Capture groups 1 to 4 are the first reference's book, chapter, verse and optional last verse.
  // Groups 5 to 8 hold the same for the second. A book is letters, optionally preceded by 1 to 3
  // and a space, as in "1 John". \s+ lets the two references be separated by one or more spaces.
  static const std::regex pattern(
      R"(^.*?\.?\s*((?:[1-3] ?)?[A-Za-z]+) (\d+):(\d+)(?:-(\d+))?\s+((?:[1-3] ?)?[A-Za-z]+) (\d+):(\d+)(?:-(\d+))?$)");
  std::cmatch m;
  // The match runs over the view's own bounds, so the text need not be null-terminated.
  if (!std::regex_match(name.data(), name.data() + name.size(), m, pattern)) return std::nullopt;
  // at is the book's group number. The chapter, first verse and optional last verse follow in
  // groups at+1 to at+3.
  auto reference = [&m](int at) -> std::optional<Reference> {
    auto prefix = prefixOfBook(m[at].str());
    if (!prefix) return std::nullopt;
    Reference r{*prefix, std::stoi(m[at + 1].str()), std::stoi(m[at + 2].str()), 0};
    // "Luke 1:34-35" gives last 35, while "Genesis 3:15" has no group at+3 and so gets last 15.
    r.last = m[at + 3].matched ? std::stoi(m[at + 3].str()) : r.first;
    return r;
  };
  auto old = reference(1);
  auto fulfilment = reference(5);
  // If either book is unknown, the whole name is rejected, as with "Tobit" below.
  if (!old || !fulfilment) return std::nullopt;
  return std::pair{*old, *fulfilment};
}

TEST(ReferenceParser, ReadsTheNamesReferences) {
  // The digit and space stay in the book group, so "1 John" maps to "1Jo".
  auto refs = namedReferences("Defeat Satan. Genesis 3:15 1 John 3:8");
  ASSERT_TRUE(refs);
  EXPECT_EQ(refs->first.prefix, "Ge");
  EXPECT_EQ(refs->second.prefix, "1Jo");
  EXPECT_EQ(refs->second.last, 8);
  refs = namedReferences("Israel would be scattered as a result of rejecting Messiah Zechariah 13:7-9 Matthew 26:31-56");
  ASSERT_TRUE(refs);
  EXPECT_EQ(refs->first.prefix, "Zec");
  EXPECT_EQ(refs->first.last, 9);
  EXPECT_EQ(refs->second.first, 31);
  // The double space before "John" is accepted by \s+, and "Psalm" maps to the file's "Psalms".
  refs = namedReferences("He will thirst. Psalm 69:21  John 19:28-30");
  ASSERT_TRUE(refs);
  EXPECT_EQ(refs->first.prefix, "Psalms");
  EXPECT_EQ(refs->second.last, 30);
  EXPECT_FALSE(namedReferences("No references here."));
  EXPECT_FALSE(namedReferences("Unknown book. Tobit 1:1 John 1:1"));
}

// Every prophecy and fulfilment passage runs from the first verse its name
// names to the verse after the last one (the next chapter's or book's first
// verse when the last verse ends one).
TEST_F(ShippedStudyTables, ProphecyPassagesFollowTheirNames) {
  for (const ProphecyRow& row : prophecies()) {
    SCOPED_TRACE(std::string(row.name));
    auto refs = namedReferences(row.name);
    // An unreadable name stops the test at once. SCOPED_TRACE has already tagged the failure with
    // the row's name.
    ASSERT_TRUE(refs);
    const std::pair<Reference, ProphecySlot> pairs[] = {{refs->first, ProphecySlot::Prophecy},
                                                        {refs->second, ProphecySlot::Fulfilment}};
    for (const auto& [ref, slot] : pairs) {
      const Testament t = slot == ProphecySlot::Prophecy ? Testament::Old : Testament::New;
      // For "Luke 1:34-35", base is "Lu:1:", the start must be "Lu:1:34:", and the stop must be
      // after("Lu:1:35:"), the next line of the file, "Lu:1:36:".
      const std::string base = ref.prefix + ":" + std::to_string(ref.chapter) + ":";
      EXPECT_EQ(row.range(slot).start, base + std::to_string(ref.first) + ":");
      // after() gives the next line of the file, so a last verse ending its chapter or book
      // expects the following chapter's or book's first verse.
      EXPECT_EQ(row.range(slot).stop, after(t, base + std::to_string(ref.last) + ":"));
    }
  }
}

}  // namespace
}  // namespace lumen::data

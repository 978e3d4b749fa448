/*
 * Keeps the two book tables as constexpr arrays with static storage and hands them out through
 * books() as read-only spans, so no copy is made and a span never outlives its table. Within each
 * table a row's number is its index plus one, and seek positions rise strictly from row to row.
 * Each stop key is the next row's prefix followed by ":1:1:", and the last row holds "Endofbible".
 * A row can therefore not be edited alone: renaming a prefix also means changing the stop key of
 * the row before it.
 */
#include "data/books.h"

#include <array>

namespace lumen::data {
namespace {

// Seek positions fit the verse files the data builder writes: each is the
// 1-based byte position of the book's first line in "oldtsmt.asc" or
// "nwtsmt.asc" less 64 (at least 1). The builder refuses to finish when one
// lies past its book's first line; `tavora-data --print-seeks` prints the
// values to put here after the verse text changes.
constexpr std::array<BookRow, 39> kOld = {{
    {1, "GENESIS", "Ge", "Ex:1:1:", 1, 50, "THE FIRST BOOK OF MOSES,CALLED GENESIS 50 Chapters, Bk 1 of 39"},
    {2, "EXODUS", "Ex", "Le:1:1:", 212988, 40, "THE SECOND BOOK OF MOSES,CALLED EXODUS 40 Chapters, Bk 2 of 39"},
    {3, "LEVITICUS", "Le", "Nu:1:1:", 395119, 27, "THE THIRD BOOK OF MOSES,CALLED LEVITICUS 27 Chapters, Bk 3 of 39"},
    {4, "NUMBERS", "Nu", "De:1:1:", 530966, 36, "THE FOURTH BOOK OF MOSES,CALLED NUMBERS 36 Chapters, Bk 4 of 39"},
    {5, "DEUTERONOMY", "De", "Jos:1:1:", 720076, 34, "THE FIFTH BOOK OF MOSES,CALLED DEUTERONOMY 34 Chapters, Bk 5 of 39"},
    {6, "JOSHUA", "Jos", "J'g:1:1:", 876483, 24, "THE BOOK OF JOSHUA 24 Chapters, Bk 6 of 39"},
    {7, "JUDGES", "J'g", "Ru:1:1:", 984210, 21, "THE BOOK OF JUDGES 21 Chapters, Bk 7 of 39"},
    {8, "RUTH", "Ru", "1Sa:1:1:", 1089882, 4, "THE BOOK OF RUTH 4 Chapters, Bk 8 of 39"},
    {9, "1SAMUEL", "1Sa", "2Sa:1:1:", 1103709, 31, "THE FIRST BOOK OF SAMUEL 31 Chapters, Bk 9 of 39"},
    {10, "2SAMUEL", "2Sa", "1Ki:1:1:", 1242257, 24, "THE SECOND BOOK OF SAMUEL 24 Chapters, Bk 10 of 39"},
    {11, "1KINGS", "1Ki", "2Ki:1:1:", 1356607, 22, "THE FIRST BOOK OF KINGS 22 Chapters, Bk 11 of 39"},
    {12, "2KINGS", "2Ki", "1Ch:1:1:", 1492879, 25, "THE SECOND BOOK OF KINGS 25 Chapters, Bk 12 of 39"},
    {13, "1CHRONICLES", "1Ch", "2Ch:1:1:", 1621801, 29, "THE FIRST BOOK OF CHRONICLES 29 Chapters, Bk 13 of 39"},
    {14, "2CHRONICLES", "2Ch", "Ezr:1:1:", 1743476, 36, "THE SECOND BOOK OF CHRONICLES 36 Chapters, Bk 14 of 39"},
    {15, "EZRA", "Ezr", "Ne:1:1:", 1891912, 10, "EZRA 10 Chapters, Bk 15 of 39"},
    {16, "NEHEMIAH", "Ne", "Es:1:1:", 1935347, 13, "THE BOOK OF NEHEMIAH 13 Chapters, Bk 16 of 39"},
    {17, "ESTHER", "Es", "Job:1:1:", 1996580, 10, "THE BOOK OF ESTHER 10 Chapters, Bk 17 of 39"},
    {18, "JOB", "Job", "Psalms:1:1:", 2028400, 42, "THE BOOK OF JOB 42 Chapters, Bk 18 of 39"},
    {19, "PSALMS", "Psalms", "Proverb:1:1:", 2134885, 150, "THE BOOK OF PSALMS 150 Chapters, Bk 19 of 39"},
    {20, "PROVERBS", "Proverb", "Ec:1:1:", 2395128, 31, "THE BOOK OF PROVERBS 31 Chapters, Bk 20 of 39"},
    {21, "ECCLESIASTES", "Ec", "Song:1:1:", 2489203, 12, "ECCLESIASTES; or, THE PREACHER 12 Chapters, Bk 21 of 39"},
    {22, "SONG OF SOLOMON", "Song", "Isa:1:1:", 2519722, 8, "THE SONG OF SOLOMON 8 Chapters, Bk 22 of 39"},
    {23, "ISAIAH", "Isa", "Jer:1:1:", 2534743, 66, "THE BOOK OF THE PROPHET ISAIAH 66 Chapters, Bk 23 of 39"},
    {24, "JEREMIAH", "Jer", "La:1:1:", 2743475, 52, "THE BOOK OF THE PROPHET JEREMIAH 52 Chapters, Bk 24 of 39"},
    {25, "LAMENTATIONS", "La", "Eze:1:1:", 2982885, 5, "THE LAMENTATIONS OF JEREMIAH 5 Chapters, Bk 25 of 39"},
    {26, "EZEKIEL", "Eze", "Da:1:1:", 3002464, 48, "THE BOOK OF THE PROPHET EZEKIEL 48 Chapters, Bk 26 of 39"},
    {27, "DANIEL", "Da", "Ho:1:1:", 3222416, 12, "THE BOOK OF THE PROPHET DANIEL 12 Chapters, Bk 27 of 39"},
    {28, "HOSEA", "Ho", "Joe:1:1:", 3287843, 14, "HOSEA 14 Chapters, Bk 28 of 39"},
    {29, "JOEL", "Joe", "Am:1:1:", 3316883, 3, "JOEL 3 Chapters, Bk 29 of 39"},
    {30, "AMOS", "Am", "Ob:1:1:", 3328379, 9, "AMOS 9 Chapters, Bk 30 of 39"},
    {31, "OBADIAH", "Ob", "Jon:1:1:", 3351631, 1, "OBADIAH 1 Chapter Bk 31 of 39"},
    {32, "JONAH", "Jon", "Mic:1:1:", 3355410, 4, "JONAH 4 Chapters, Bk 32 of 39"},
    {33, "MICAH", "Mic", "Na:1:1:", 3362535, 7, "MICAH 7 Chapters, Bk 33 of 39"},
    {34, "NAHUM", "Na", "Hab:1:1:", 3379959, 3, "NAHUM 3 Chapters, Bk 34 of 39"},
    {35, "HABAKKUK", "Hab", "Zep:1:1:", 3387318, 3, "HABAKKUK 3 Chapters, Bk 35 of 39"},
    {36, "ZEPHANIAH", "Zep", "Hag:1:1:", 3395830, 3, "ZEPHANIAH 3 Chapters, Bk 36 of 39"},
    {37, "HAGGAI", "Hag", "Zec:1:1:", 3404890, 2, "HAGGAI 2 Chapters, Bk 37 of 39"},
    {38, "ZECHARIAH", "Zec", "Mal:1:1:", 3411025, 14, "ZECHARIAH 14 Chapters, Bk 38 of 39"},
    {39, "MALACHI", "Mal", "Endofbible", 3446248, 4, "MALACHI 4 Chapters, Bk 39 of 39"},
}};

// The New Testament rows follow the same rules as kOld, with positions in "nwtsmt.asc". MATTHEW,
// like GENESIS, has seek 1, the clamped minimum, because its first line starts within the first 65
// bytes. As a worked case, MARK's 136694 puts its first line at byte 136758, 64 bytes further on.
// bookOf in topictable compares a section name only against these names in capitals. Where such a
// name does not match, as with "THE ACTS" or "I CORINTHIANS", a book is found only through the
// prefix of the section's first key.
constexpr std::array<BookRow, 27> kNew = {{
    {1, "MATTHEW", "M't", "M'r:1:1:", 1, 28, "The Gospel According To Matthew - 28 Chapters, Bk 1 of 27"},
    {2, "MARK", "M'r", "Lu:1:1:", 136694, 16, "The Gospel According To Mark - 16 Chapters, Bk 2 of 27"},
    {3, "LUKE", "Lu", "Joh:1:1:", 223435, 24, "The Gospel According To Luke - 24 Chapters, Bk 3 of 27"},
    {4, "JOHN", "Joh", "Ac:1:1:", 370085, 21, "The Gospel According To John - 21 Chapters, Bk. 4 of 27"},
    {5, "THE ACTS", "Ac", "Ro:1:1:", 478042, 28, "Acts of the Apostles - 28 Chapters, Bk. 5 of 27"},
    {6, "ROMANS", "Ro", "1Co:1:1:", 618372, 16, "The Epistle of Paul the Apostle to the Romans - 16 Chapters, Bk. 6 of 27"},
    {7, "I CORINTHIANS", "1Co", "2Co:1:1:", 672955, 16, "The First Epistle of Paul the Apostle to the Corinthians - 16 Chapters, Bk. 7 of 27"},
    {8, "II CORINTHIANS", "2Co", "Ga:1:1:", 726778, 13, "The Second Epistle of Paul the Apostle to the Corinthians - 13 Chapters, Bk. 8 of 27"},
    {9, "GALATIANS", "Ga", "Eph:1:1:", 761577, 6, "The Epistle of Paul the Apostle to the Galatians - 6 Chapters, Bk. 9 of 27"},
    {10, "EPHESIANS", "Eph", "Ph'p:1:1:", 779246, 6, "The Epistle of Paul the Apostle to the Ephesians - 6 Chapters, Bk. 10 of 27"},
    {11, "PHILIPPIANS", "Ph'p", "Col:1:1:", 797181, 4, "The Epistle of Paul the Apostle to the Philippians - 4 Chapters, Bk. 11 of 27"},
    {12, "COLOSSIANS", "Col", "1Th:1:1:", 809955, 4, "The Epistle of Paul the Apostle to the Colossians - 4 Chapters, Bk. 12 of 27"},
    {13, "I THESSALONIANS", "1Th", "2Th:1:1:", 821688, 5, "The First Epistle of Paul the Apostle to the Thessalonians - 5 Chapters, Bk. 13 of 27"},
    {14, "II THESSALONIANS", "2Th", "1Tm:1:1:", 832286, 3, "The Second Epistle of Paul the Apostle to the Thessalonians - 3 Chapters, Bk. 14 of 27"},
    {15, "I TIMOTHY", "1Tm", "2Tm:1:1:", 838218, 6, "The First Epistle of Paul the Apostle to Timothy - 6 Chapters, Bk. 15 of 27"},
    {16, "II TIMOTHY", "2Tm", "Ti:1:1:", 852110, 4, "The Second Epistle of Paul the Apostle to Timothy - 4 Chapters, Bk. 16 of 27"},
    {17, "TITUS", "Ti", "Ph'm:1:1:", 862179, 3, "The Epistle of Paul the Apostle to Titus - 3 Chapters, Bk. 17 of 27"},
    {18, "PHILEMON", "Ph'm", "Heb:1:1:", 867742, 1, "The Epistle of Paul the Apostle to Philemon - 1 Chapter, Bk. 18 of 27"},
    {19, "HEBREWS", "Heb", "Jas:1:1:", 870353, 13, "The Epistle of Paul the Apostle to the Hebrews - 13 Chapters, Bk. 19 of 27"},
    {20, "JAMES", "Jas", "1Pe:1:1:", 910924, 5, "The General Epistle of James - 5 Chapters, Bk. 20 of 27"},
    {21, "I PETER", "1Pe", "2Pe:1:1:", 924204, 5, "The First Epistle General of Peter - 5 Chapters, Bk. 21 of 27"},
    {22, "II PETER", "2Pe", "1Jo:1:1:", 938777, 3, "The Second Epistle General of Peter - 3 Chapters, Bk. 22 of 27"},
    {23, "I JOHN", "1Jo", "2Jo:1:1:", 948121, 5, "The First Epistle General of John - 5 Chapters, Bk. 23 of 27"},
    {24, "II JOHN", "2Jo", "3Jo:1:1:", 961988, 1, "The Second Epistle of John - 1 Chapter, Bk. 24 of 27"},
    {25, "III JOHN", "3Jo", "Jude:1:1:", 963675, 1, "The Third Epistle of John - 1 Chapter, Bk. 25 of 27"},
    {26, "JUDE", "Jude", "Re:1:1:", 965413, 1, "The General Epistle of Jude - 1 Chapter, Bk. 26 of 27"},
    {27, "REVELATION", "Re", "Endofbible", 969227, 22, "The Revelation of St. John the divine - 22 Chapters, Bk. 27 of 27"},}};

}  // namespace

// Returns the whole table, 39 rows for Old and 27 for New, in canonical order. Callers may keep
// the span, or pointers into it such as TopicSection::book, for the life of the program.
std::span<const BookRow> books(Testament testament) {
  // The std::array converts implicitly to a span over all its rows.
  if (testament == Testament::Old) return kOld;
  // Any value other than Old gets the New Testament table; Testament has only these two
  // enumerators.
  return kNew;
}

}  // namespace lumen::data

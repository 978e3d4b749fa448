/*
 * Holds the two fixed reader profiles and the constexpr tables they point into. Each profile is a
 * function-local static built on its first call. Its spans refer to tables in this file's
 * anonymous namespace, which last for the whole program, so the returned references and every span
 * inside them stay valid. readerFor chooses between the two profiles, and searchingTitle and
 * foundIn choose the search texts by the testament searched.
 */
#include "readers/readerprofile.h"

namespace lumen::readers {
namespace {

using TC = ToolCommand;

// ---------------------------------------------------------------------------
// Old Testament reader

constexpr WindowButton kOtSide[] = {
    {"SSCommand24", "Messianic", "Click to display the Messianic Prophesies", "Form23"},
    {"SSCommand6", "Search ", "Click to search the Sciptures", "Form3"},
    {"SSCommand8", "NT", "Click to display the New Testament Menu", "NTFORM1"},
};

// Left-to-right order of the strip. An empty caption with a picture name gives a square picture
// button. A non-empty window makes the button usable only when that window is registered, while
// Reference and WordDictionary take their state from the reader command table instead. The name
// listed first in the second run of the profile's stripRuns gets an 8-pixel gap before it.
constexpr ToolButton kOtStrip[] = {
    {"SSCommand1", "", "find", "Find", TC::Find, ""},
    {"SSCommand2", "", "notepad", "NotePad", TC::NotepadScripture, ""},
    {"SSCommand3", "", "wordprocessor", "WordProcessor", TC::WordScripture, ""},
    {"SSCommand11", "Abc", "", "Font Dialog", TC::FontDialog, ""},
    {"SSCommand12", "", "colordialog", "Color Dialog", TC::ColorDialog, ""},
    {"SSCommand13", "Custom", "", "Change text setting", TC::CustomSwitch, ""},
    {"SSCommand15", "Topics", "", "Genesis to Malachi", TC::Topics, "Form7"},
    {"SSCommand16", "", "maps", "Maps", TC::Maps, "FORM21"},
    {"SSCommand18", "E", "", "Easton Toolbar", TC::EastonIndex, "FormNH"},
    {"SSCommand19", "N", "", "Nave Toolbar", TC::NaveIndex, "FormNa"},
    {"SSCommand20", "T", "", "Torry Toolbar", TC::TorreyIndex, "FormTa"},
    {"SSCommand21", "R", "", "Reference", TC::Reference, ""},
    {"SSCommand22", "D", "", "Word Dictionary", TC::WordDictionary, ""},
    {"SSCommand25", "Web Folder", "", "Web Folder", TC::WebFolder, "frmMain"},
};

// Topics menu items in order; the window names them mnuTopic1, mnuTopic2 and so on, and each is
// enabled only when its window is registered.
constexpr WindowItem kOtTopics[] = {
    {"Topics", "Form7"},
    {"Maps", "FORM21"},
    {"Weights and Measures", "Form6"},
};

// Each book's text is its menu item. Its key names the item ("mnu" followed by the key) and is
// written to the hand-off file before the commentary window is shown.
constexpr CommentaryBook kHistorical[] = {
    {"Genesis", "GEMHC"},         {"Exodus", "EXMHC"},      {"Leviticus", "LEMHC"},
    {"Numbers", "NUMHC"},         {"Deuteronomy", "DEMHC"}, {"Joshua", "JOSMHC"},
    {"Judges", "JUDMHC"},         {"Ruth", "RUMHC"},        {"ISamuel", "1SAMHC"},
    {"IISamuel", "2SAMHC"},       {"IKings", "1KIMHC"},     {"IIKings", "2KIMHC"},
    {"IChronicles", "1CHMHC"},    {"IIChronicles", "2CHMHC"}, {"Ezra", "EZRMHC"},
    {"Nehemiah", "NEMHC"},        {"Esther", "ESMHC"},
};
// Books appear in array order inside their group's submenu.
constexpr CommentaryBook kPoetical[] = {
    {"Job", "JOBMHC"},           {"Psalms", "PSMHC"},          {"Proverbs", "PRMHC"},
    {"Ecclesiastes", "ECMHC"},   {"Song of Solomon", "SOMHC"},
};
constexpr CommentaryBook kProphetic[] = {
    {"Isaiah", "ISAMHC"},   {"Jeremiah", "JERMHC"}, {"Lamentations", "LAMHC"},
    {"Ezekiel", "EZEMHC"},  {"Daniel", "DAMHC"},    {"Hosea", "HOMHC"},
    {"Joel", "JOEMHC"},     {"Amos", "AMMHC"},      {"Obadiah", "OBMHC"},
    {"Jonah", "JONMHC"},    {"Micah", "MICMHC"},    {"Nahum", "NAMHC"},
    {"Habakkuk", "HABMHC"}, {"Zephaniah", "ZEPMHC"}, {"Haggai", "HAGMHC"},
    {"Zechariah", "ZECMHC"}, {"Malachi", "MALMHC"},
};
// Each group with a title becomes a submenu whose object name is "mnu" plus that title, e.g.
// mnuHistorical.
constexpr CommentaryGroup kOtCommentary[] = {
    {"Historical", kHistorical},
    {"Poetical", kPoetical},
    {"Prophetic", kProphetic},
};

// ---------------------------------------------------------------------------
// New Testament reader

constexpr WindowButton kNtSide[] = {
    {"SSCommand2", "Parables", "Click to display the Parables of Jesus", "Form9"},
    {"SSCommand3", "Search ", "Click to search the Sciptures", "Form3"},
    {"SSCommand9", "OT", "Click to display the Old Testament Menu", "OTFORM1"},
};

// Same commands as the Old Testament strip under different control names. SSCommand25 keeps its
// name in both, since the Internet menu's Web Folder item finds and clicks the button by that
// exact name.
constexpr ToolButton kNtStrip[] = {
    {"SSCommand5", "", "find", "Find", TC::Find, ""},
    {"SSCommand6", "", "notepad", "NotePad", TC::NotepadScripture, ""},
    {"SSCommand7", "", "wordprocessor", "WordProcessor", TC::WordScripture, ""},
    {"SSCommand11", "Abc ", "", "Font Dialog", TC::FontDialog, ""},
    {"SSCommand12", "", "colordialog", "Color Dialog", TC::ColorDialog, ""},
    {"SSCommand13", "Custom", "", "Change text setting", TC::CustomSwitch, ""},
    {"SSCommand14", "Topics", "", "Episles", TC::Topics, "Form2f"},
    {"SSCommand17", "", "maps", "Maps", TC::Maps, "Form22a"},
    {"SSCommand21", "E", "", "Easton Toolbar", TC::EastonIndex, "FormNH"},
    {"SSCommand22", "N", "", "Nave Toolbar", TC::NaveIndex, "FormNa"},
    {"SSCommand23", "T", "", "Torry Toolbar", TC::TorreyIndex, "FormTa"},
    {"SSCommand20", "R", "", "Reference", TC::Reference, ""},
    {"SSCommand18", "D", "", "Word Dictionary", TC::WordDictionary, ""},
    {"SSCommand25", "Web Folder", "", "Web Folder", TC::WebFolder, "frmMain"},
};

// Topics menu of the New Testament reader, built as mnuTopic1 to mnuTopic3.
constexpr WindowItem kNtTopics[] = {
    {"Gospels,Epistles and Letters", "Form2f"},
    {"Maps", "Form22a"},
    {"Weights and Measures", "Form6"},
};

constexpr CommentaryBook kGospels[] = {
    {"Matthew", "MTMHC"}, {"Mark", "MRMHC"}, {"Luke", "LUMHC"}, {"John", "JOHMHC"},
};
// Single-book groups; with an empty title in kNtCommentary their book goes straight into the
// commentary menu instead of a submenu.
constexpr CommentaryBook kActs[] = {{"Acts", "ACMHC"}};
constexpr CommentaryBook kLetters[] = {
    {"Romans", "ROMHC"},          {"1Corinthians", "1COMHC"},   {"2Corinthians", "2COMHC"},
    {"Galations", "GAMHC"},       {"Ephesians", "EPHMHC"},      {"Philippians", "PHPMHC"},
    {"Colossians", "COLMHC"},     {"1Thessalonians", "1THMHC"}, {"2Thessalonians", "2THMHC"},
    {"1Timothy", "1TIMHC"},       {"2Timothy", "2TIMHC"},       {"Titus", "TITMHC"},
    {"Philemon", "PHMMHC"},       {"Hebrews", "HEBMHC"},        {"James", "JASMHC"},
    {"1Peter", "1PEMHC"},         {"2Peter", "2PEMHC"},         {"1John", "1JOMHC"},
    {"2John", "2JOMHC"},          {"3John", "3JOMHC"},          {"Jude", "JUDEMHC"},
};
constexpr CommentaryBook kRevelation[] = {{"Revelation", "REMHC"}};
// Builds, in this order, a Gospels submenu, Acts as a plain item, a Letters submenu and Revelation
// as a plain item.
constexpr CommentaryGroup kNtCommentary[] = {
    {"Gospels", kGospels},
    {"", kActs},
    {"Letters", kLetters},
    {"", kRevelation},
};

}  // namespace

// Built once, on the first call. Designated initializers must follow the member order of
// ReaderProfile. The chapter rule is above 0 and below chapterLimit: with 151 that allows 1 to
// 150, which matches the 150 entries the chapter list holds at load.
const ReaderProfile& oldTestamentReader() {
  static const ReaderProfile profile{
      .testament = Testament::Old,
      .windowName = "OTFORM1",
      .title = "Old Testament King James Version",
      .clockSpaces = 27,
      .settingsWindow = "otform1",
      .chapterLimit = 151,
      .limitMessage =
          "Please select a chapter. You can enter a number greater than 0 and less than 151! ",
      .firstChapterList = 150,
      .chapterLabel = "Chapter ",
      .strongsBox = "Strong's Hebrew",
      .fillButton = "SSCommand4",
      .displayButton = "SSCommand7",
      .sideButtons = kOtSide,
      .toolStrip = kOtStrip,
      .stripRuns = shell::kOtToolStrip,
      .notepadScriptureItem = "NotePad  scripture",
      .searchHelpItem = "Help",
      .colorMenu = "Color",
      .customTextboxItem = "Custom Textbox enabled",
      .topicsMenu = kOtTopics,
      .commentary = kOtCommentary,
      .later = {.referenceDisplay = "mnuEadsp",
                .referenceHelp = "mnuHeaston",
                .namesMenu = "mnusub5",
                .nameDisplay = "MNUBNA",
                .nameDisplayText = "Display Name",
                .allNames = "MNUBNALL",
                .namesHelp = "mnudbnh",
                .wordMenu = "mnusub11",
                .addWords = "mnuEidic",
                .addWordsText = "Add Words",
                .wordDisplay = "mnuDisdic",
                .wordHelp = "mnuHbdict",
                .favorite = "Webfl"},
      .strongsFile = "strongheb.asc",
      .strongsWindow = "Form14",
      .verbLines = true,
      .bookmarkProgram = "pinold",
      .picture = "scroll-and-lamp",
      .pictureCaption = "Scroll and Oil Lamp \u2014 the Lumenvale project, 2026",
      .windowIcon = "icon-ot",
      .minWidthTwips = 7280,
      .minHeightTwips = 7300,
  };
  return profile;
}

// Same layout as the Old Testament profile. Here 29 allows chapters 1 to 28, and the load-time
// list holds 1 to 28. verbLines is false, so a Strong's look-up in this reader never appends
// verb-form lines.
const ReaderProfile& newTestamentReader() {
  static const ReaderProfile profile{
      .testament = Testament::New,
      .windowName = "NTFORM1",
      .title = "New Testament King James Version",
      .clockSpaces = 26,
      .settingsWindow = "ntform1",
      .chapterLimit = 29,
      .limitMessage =
          "Please select a chapter. You can enter a number greater than 0 and less than 29! ",
      .firstChapterList = 28,
      .chapterLabel = "Chapter",
      .strongsBox = "Strong's Greek",
      .fillButton = "SSCommand8",
      .displayButton = "SSCommand4",
      .sideButtons = kNtSide,
      .toolStrip = kNtStrip,
      .stripRuns = shell::kNtToolStrip,
      .notepadScriptureItem = "NotePad scripture",
      .searchHelpItem = "Help ",
      .colorMenu = "Color TextBox",
      .customTextboxItem = "Custom Textbox enable",
      .topicsMenu = kNtTopics,
      .commentary = kNtCommentary,
      .later = {.referenceDisplay = "mnuEmw",
                .referenceHelp = "mnuEashlp",
                .namesMenu = "mnuBname",
                .nameDisplay = "mnuNDbn",
                .nameDisplayText = "Display name",
                .allNames = "mnuDbnall",
                .namesHelp = "mnubnhelp",
                .wordMenu = "mnuMdict",
                .addWords = "mnuEdic",
                .addWordsText = "Add words",
                .wordDisplay = "mnuDisdic",
                .wordHelp = "mnuHdict",
                .favorite = "webf"},
      .strongsFile = "stronggrk.asc",
      .strongsWindow = "Form15",
      .verbLines = false,
      .bookmarkProgram = "pinnew",
      .picture = "boat-at-dawn",
      .pictureCaption = "Fishing Boat on the Sea of Galilee at Dawn \u2014 the Lumenvale project, 2026",
      .windowIcon = "icon-nt",
      .minWidthTwips = 6980,
      .minHeightTwips = 6780,
  };
  return profile;
}

// Any testament other than Old yields the New Testament profile.
const ReaderProfile& readerFor(Testament testament) {
  return testament == Testament::Old ? oldTestamentReader() : newTestamentReader();
}

// Chosen by the testament searched, not by the reader doing the search: the Old Testament reader's
// menu can search the New Testament and then gets the New Testament text.
std::string_view searchingTitle(Testament searched) {
  return searched == Testament::Old ? "Searching Old Testament books for "
                                    : "Searching New Testament books for ";
}

// Chosen by the same rule as searchingTitle.
std::string_view foundIn(Testament searched) {
  return searched == Testament::Old ? " ) in the Old Testament for "
                                    : " ) in the New Testament for ";
}

}  // namespace lumen::readers

// What tells the two testament readers apart: their table, their limits,
// their settings sections, their controls' names and their texts. One window
// type is built from either profile.
#pragma once

#include "data/books.h"
#include "shell/dressing.h"

#include <span>
#include <string_view>

namespace lumen::readers {

using data::Testament;

// A button beside the book and chapter boxes that shows another window.
struct WindowButton {
  std::string_view name;     // control name ("SSCommand24")
  std::string_view caption;  // "Messianic"
  std::string_view hint;     // status panel 1 while the pointer is over it
  std::string_view window;   // registry name of the window it shows
};

// What a tool-strip button does.
enum class ToolCommand {
  Find,
  NotepadScripture,
  WordScripture,
  FontDialog,
  ColorDialog,
  CustomSwitch,
  Topics,
  Maps,
  EastonIndex,
  NaveIndex,
  TorreyIndex,
  Reference,
  WordDictionary,
  WebFolder,
};

struct ToolButton {
  std::string_view name;     // "SSCommand1"
  std::string_view caption;  // empty for a picture button
  std::string_view picture;  // the picture's name among the readers' art, or empty
  std::string_view toolTip;
  ToolCommand command;
  std::string_view window;   // the window it shows, when it shows one
};

// A menu item that shows a window.
struct WindowItem {
  std::string_view text;
  std::string_view window;
};

// One book of the commentary menus and the key handed to the commentary window.
struct CommentaryBook {
  std::string_view text;  // "Genesis"
  std::string_view key;   // "GEMHC"
};
// A submenu of "Matthew Henry Commentary"; an empty title puts the books
// directly into that menu.
struct CommentaryGroup {
  std::string_view title;
  std::span<const CommentaryBook> books;
};

// Names and texts of the "Dictionary" and "Internet" items that belong to the
// reference works and the Web Folder.
struct LaterItems {
  std::string_view referenceDisplay;  // "Display" under "Reference"
  std::string_view referenceHelp;     // "Help" under "Reference"
  std::string_view namesMenu;         // "Hitchcock's Bible Names"
  std::string_view nameDisplay;
  std::string_view nameDisplayText;   // "Display Name" / "Display name"
  std::string_view allNames;          // "Display all"
  std::string_view namesHelp;
  std::string_view wordMenu;          // "Word Dictionary"
  std::string_view addWords;
  std::string_view addWordsText;      // "Add Words" / "Add words"
  std::string_view wordDisplay;
  std::string_view wordHelp;
  std::string_view favorite;          // "Favorite" under "Internet"
};

struct ReaderProfile {
  Testament testament;
  std::string_view windowName;      // "OTFORM1"
  std::string_view title;           // the design-time caption
  int clockSpaces;                  // spaces between the title and the time
  std::string_view settingsWindow;  // "otform1": its sections in the settings file
  int chapterLimit;                 // chapters must be above 0 and below this
  std::string_view limitMessage;    // shown with the title "Try Again"
  int firstChapterList;             // the chapter list holds 1 to this at load

  // Controls
  std::string_view chapterLabel;    // `Label1`
  std::string_view strongsBox;      // `Check1`
  std::string_view fillButton;      // hidden: fills the chapter list
  std::string_view displayButton;   // hidden: displays the chapter
  std::span<const WindowButton> sideButtons;  // left to right
  std::span<const ToolButton> toolStrip;      // left to right
  std::span<const shell::StripRun> stripRuns; // the highlight's runs of neighbours

  // Menu texts that differ between the readers
  std::string_view notepadScriptureItem;  // "NotePad  scripture" / "NotePad scripture"
  std::string_view searchHelpItem;        // "Help" / "Help "
  std::string_view colorMenu;             // "Color" / "Color TextBox"
  std::string_view customTextboxItem;     // "Custom Textbox enabled" / "Custom Textbox enable"
  std::span<const WindowItem> topicsMenu;
  std::span<const CommentaryGroup> commentary;
  LaterItems later;

  // Strong's look-up
  std::string_view strongsFile;     // "strongheb.asc"
  std::string_view strongsWindow;   // the Strong's dictionary window it opens
  bool verbLines;                   // verb-form lines of "OT.VRB" follow the entry

  std::string_view bookmarkProgram; // "pinold"
  std::string_view picture;         // `Picture1`'s art, shown until the first display
  std::string_view pictureCaption;  // status panel 2 over the picture
  std::string_view windowIcon;      // art of the window icon
  int minWidthTwips;
  int minHeightTwips;
};

const ReaderProfile& oldTestamentReader();
const ReaderProfile& newTestamentReader();
const ReaderProfile& readerFor(Testament testament);

// Texts the testament search writes, by the testament searched.
std::string_view searchingTitle(Testament searched);  // "Searching Old Testament books for "
std::string_view foundIn(Testament searched);         // " ) in the Old Testament for "

}  // namespace lumen::readers

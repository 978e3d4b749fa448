// The Web Folder's rules, free of windows: the link files (".fld") of the
// program folder, their categories and links, the settings file
// "webfold.ini" and the template "Newfold.fld" for the editor.
//
// A link file holds one link per line: the category (one word), a space and
// the target, a web address or a local file handed unchanged to the desktop.
#pragma once

#include "platform/workdir.h"
#include "shell/settingsfile.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace lumen::webfolder {

inline constexpr std::string_view kFolderPattern = "*.fld";
inline constexpr std::string_view kUsedNamesFile = "UseName.tmp";
inline constexpr std::string_view kTemplateFile = "Newfold.fld";
inline constexpr std::string_view kSettingsFile = "webfold.ini";
inline constexpr std::string_view kSettingsTemp = "webfold.tmp";
inline constexpr shell::SettingsFileNames kWebFolderIni{kSettingsFile, kSettingsTemp};
// The settings sections are named after the window.
inline constexpr std::string_view kSettingsWindow = "frmMain";
inline constexpr std::string_view kDefaultAddress = "https://www.wikipedia.org/";

// The look of the link list without settings.
inline constexpr shell::ColorRef kDefaultTextColor = 65535;       // yellow
inline constexpr shell::ColorRef kDefaultBackColor = 4194304;     // dark blue
inline constexpr int kListHeight = 350;                           // pixels
shell::FontSettings defaultListFont();                            // Georgia 9

// ---------------------------------------------------------------------------
// Link files

// The lines of a link file as the user wrote it (UTF-8 or Windows-1252).
// Blank lines hold no link and are left out.
QStringList folderLines(std::string_view bytes);

// A line's category text: the line up to and including its first space; ""
// when it has no space.
QString categoryText(const QString& line);

// The categories of a link file, in the order they are listed. A line whose
// category text equals the one added last is passed over; from the second
// category on, one that is contained (without regard to case) in a category
// already listed is passed over too. So "News", "news", "Sports" list
// "News " and "Sports ".
QStringList listCategories(const QStringList& lines);

// The links of a category: every line that contains the category text
// anywhere, without regard to case, from its first space to its end (each
// item starts with a space). Lines without a space hold no target.
QStringList linksOf(const QStringList& lines, const QString& category);

// The target of a link item: what follows its first space.
QString targetOf(const QString& item);

// Items as a sorted list box orders them: without regard to case, equal
// texts in the order given.
QStringList sortedForList(QStringList items);

// The link files of a folder (pattern "*.fld", any case), sorted by name.
std::vector<std::string> folderFiles(const platform::WorkDir& folder);

// Choosing a link file: "UseName.tmp" is deleted, the file is read and the
// categories found are written to "UseName.tmp", one per line. The
// categories, or nothing when the file cannot be read.
QStringList chooseFolderFile(const platform::WorkDir& folder, std::string_view fileName);

// Choosing a category of a link file: its link items.
QStringList chooseCategory(const platform::WorkDir& folder, std::string_view fileName,
                           const QString& category);

// ---------------------------------------------------------------------------
// "webfold.ini"

// The default file, byte for byte.
std::string defaultSettingsText();

// The settings file over the folder; createDefaults() writes the Web
// Folder's defaults.
class WebFolderSettings : public shell::SettingsFile {
 public:
  explicit WebFolderSettings(const platform::WorkDir& folder)
      : shell::SettingsFile(folder, kWebFolderIni) {}
  bool createDefaults() const { return createWith(defaultSettingsText()); }
  // The last address typed, or the built-in default.
  std::string address() const;
};

// ---------------------------------------------------------------------------
// "Newfold.fld"

// The five template lines, CR LF after each.
std::string templateText();

enum class TemplateResult { Written, Kept, Failed };

// Writes the template when "Newfold.fld" is missing, holds no link or still
// holds the template; a file into which the user has written links is kept
// as it is.
TemplateResult prepareTemplate(const platform::WorkDir& folder);

}  // namespace lumen::webfolder

/*
 * Implements the Web Folder's window-free rules: link files are decoded into their non-blank
 * lines, and categories and link items are derived from those lines. It also lists and sorts the
 * folder's link files and builds the default settings and template texts. chooseFolderFile and
 * chooseCategory each reread the file through readFolder, so they share no parsed state. The
 * categories pass from one step to the next only through UseName.tmp.
 */
#include "webfolder/webfolder.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "platform/usertext.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace lumen::webfolder {

shell::FontSettings defaultListFont() {
  shell::FontSettings font;
  font.name = "Georgia";
  font.size = 9;
  font.color = kDefaultTextColor;
  return font;
}

QStringList folderLines(std::string_view bytes) {
  const QString text = platform::decodeUserText(bytes);
  QStringList lines;
  // The decoded text is split itself, so that no character is lost.
  QString current;
  // Only lines that are all whitespace are dropped; other lines keep their leading and trailing
  // spaces.
  auto finish = [&] {
    if (!current.trimmed().isEmpty()) lines << current;
    current.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      finish();
      // CR LF counts as one break, and a lone CR or LF also ends a line, so "a\r\n\r\nb" yields
      // "a" and "b".
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      finish();
    } else {
      current += c;
    }
  }
  // A last line with no line break after it is still kept.
  finish();
  return lines;
}

QString categoryText(const QString& line) {
  const qsizetype space = line.indexOf(u' ');
  return space < 0 ? QString() : line.left(space + 1);
}

QStringList listCategories(const QStringList& lines) {
  QStringList listed;
  QString previous;
  bool first = true;
  for (const QString& line : lines) {
    const QString category = categoryText(line);
    // The first line's category is always listed, even "" from a line without a space.
    if (!first && category == previous) continue;
    if (!first) {
      const bool known = std::any_of(listed.begin(), listed.end(), [&](const QString& used) {
        // Once "" is listed, every later category is contained in it and is skipped.
        return used.contains(category, Qt::CaseInsensitive);
      });
      if (known) continue;
    }
    listed << category;
    previous = category;
    first = false;
  }
  return listed;
}

QStringList linksOf(const QStringList& lines, const QString& category) {
  QStringList links;
  for (const QString& line : lines) {
    // The category text keeps its trailing space, and the match may fall anywhere in the line,
    // target included.
    if (!line.contains(category, Qt::CaseInsensitive)) continue;
    const qsizetype space = line.indexOf(u' ');
    if (space >= 0) links << line.mid(space);
  }
  return links;
}

QString targetOf(const QString& item) {
  const qsizetype space = item.indexOf(u' ');
  return space < 0 ? item : item.mid(space + 1);
}

QStringList sortedForList(QStringList items) {
  // A stable sort keeps texts that differ only in case in their given order.
  std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return items;
}

std::vector<std::string> folderFiles(const platform::WorkDir& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error opening or advancing the iterator ends the loop quietly, so the names gathered so far
  // are returned.
  for (platform::fs::directory_iterator it(folder.root(), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeEc;
    // Entries whose type cannot be read are skipped like non-files.
    if (!it->is_regular_file(typeEc)) continue;
    std::string name = it->path().filename().string();
    if (platform::wildcardMatch(kFolderPattern, name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names are compared as Windows-1252 text, ignoring case.
    return QString::compare(platform::fromCp1252(a), platform::fromCp1252(b),
                            Qt::CaseInsensitive) < 0;
  });
  return names;
}

namespace {

std::optional<QStringList> readFolder(const platform::WorkDir& folder, std::string_view name) {
  const platform::fs::path path = folder.path(name);
  // A missing file and a failed read both give nullopt, and callers then return an empty list.
  if (!platform::fileExists(path)) return std::nullopt;
  auto bytes = platform::readFile(path);
  if (!bytes) return std::nullopt;
  return folderLines(*bytes);
}

}  // namespace

QStringList chooseFolderFile(const platform::WorkDir& folder, std::string_view fileName) {
  // The removal comes first, so a file that cannot be read or that lists no category leaves no
  // UseName.tmp behind.
  folder.remove(kUsedNamesFile);
  auto lines = readFolder(folder, fileName);
  if (!lines) return {};
  const QStringList categories = listCategories(*lines);
  std::string used;
  for (const QString& category : categories)
    used.append(platform::toCp1252(category)).append(platform::kCrLf);
  if (!categories.isEmpty()) platform::writeFile(folder.path(kUsedNamesFile), used);
  return categories;
}

QStringList chooseCategory(const platform::WorkDir& folder, std::string_view fileName,
                           const QString& category) {
  auto lines = readFolder(folder, fileName);
  if (!lines) return {};
  return linksOf(*lines, category);
}

std::string defaultSettingsText() {
  std::string text;
  for (std::string_view line :
       {std::string_view("[frmMain=font]"), std::string_view("Georgia"), std::string_view("9"),
        std::string_view("False"), std::string_view("False"), std::string_view("False"),
        std::string_view("False"), std::string_view("65535"),
        std::string_view("[frmMain=internet]"), kDefaultAddress,
        std::string_view("[frmMain=color]"), std::string_view("4194304")})
    text.append(line).append(platform::kCrLf);
  return text;
}

std::string WebFolderSettings::address() const {
  // The default is used whenever the internet section yields no value.
  return readInternet(kSettingsWindow).value_or(std::string(kDefaultAddress));
}

std::string templateText() {
  std::string text;
  for (std::string_view target : {"https://www.gutenberg.org/", "https://www.youtube.com/",
                                  "c:\\index.htm", "https://musopen.org/",
                                  "https://www.radioswissclassic.ch/en"})
    text.append("Category ").append(target).append(platform::kCrLf);
  return text;
}

TemplateResult prepareTemplate(const platform::WorkDir& folder) {
  const platform::fs::path path = folder.path(kTemplateFile);
  if (platform::fileExists(path)) {
    auto bytes = platform::readFile(path);
    if (!bytes) return TemplateResult::Failed;
    // A file that holds no link yet may take the template.
    const bool blank = folderLines(*bytes).isEmpty();
    // The comparison is byte for byte, so a template rewritten with other line breaks counts as
    // the user's and is kept.
    if (!blank && *bytes != templateText()) return TemplateResult::Kept;
  }
  // A file that is missing, blank or still the template is rewritten through the temporary
  // "Newfold.fld.tmp".
  return platform::replaceFile(path, folder.path("Newfold.fld.tmp"), templateText())
             ? TemplateResult::Written
             : TemplateResult::Failed;
}

}  // namespace lumen::webfolder

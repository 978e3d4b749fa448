#include "platform/opener.h"

#include "platform/cp1252.h"

#include <QDesktopServices>
#include <QFile>

#include <cctype>
#include <system_error>

namespace lumen::platform {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// "scheme:" of two or more characters; a single letter is a drive.
bool hasScheme(std::string_view text) {
  std::size_t colon = text.find(':');
  // colon < 2 keeps "c:\x" from counting as a scheme; "mailto:a" has its colon at 6 and passes.
  if (colon == std::string_view::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return false;
  }
  return true;
}

QUrl localUrl(const fs::path& path) {
  std::error_code ec;
  // A missing file, or an error while checking, gives an empty URL, so open returns false.
  if (!fs::exists(path, ec) || ec) return {};
  fs::path absolute = fs::absolute(path, ec);
  return QUrl::fromLocalFile(QFile::decodeName((ec ? path : absolute).c_str()));
}

}  // namespace

HostDesktopOpener::HostDesktopOpener(const WorkDir& workDir, const DriveMap* drives,
                                     OpenUrl openUrl)
    : workDir_(workDir), drives_(drives), openUrl_(std::move(openUrl)) {
  if (!openUrl_) openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QUrl HostDesktopOpener::urlFor(const std::string& target) const {
  std::string_view text = trimmed(target);
  if (text.empty()) return {};
  if (DriveMap::isDrivePath(text)) {
    if (drives_ == nullptr) return {};
    auto host = drives_->toHost(text);
    return host ? localUrl(*host) : QUrl();
  }
  if (hasScheme(text)) {
    QUrl url(fromCp1252(text), QUrl::TolerantMode);
    return url.isValid() ? url : QUrl();
  }
  if (text.size() > 4 && equalsNoCase(text.substr(0, 4), "www.")) {
    QUrl url(QStringLiteral("http://") + fromCp1252(text), QUrl::TolerantMode);
    return url.isValid() ? url : QUrl();
  }
  if (text.front() == '/') return localUrl(resolveNoCase("/", text));
  return localUrl(workDir_.path(text));
}

bool HostDesktopOpener::open(const std::string& target) {
  QUrl url = urlFor(target);
  // An empty or invalid URL never reaches the hook.
  if (!url.isValid() || url.isEmpty()) return false;
  return openUrl_(url);
}

}  // namespace lumen::platform

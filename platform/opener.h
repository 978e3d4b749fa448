// Opening a web address or a local file with the desktop's default handler,
// as a double click in a file manager or a click on a link would.
#pragma once

#include "platform/drives.h"
#include "platform/workdir.h"

#include <QUrl>
#include <functional>
#include <string>

namespace lumen::platform {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // `target` is a web address ("https://...", "www.example.org",
  // "mailto:...") or a local file: a bare or relative name in the working
  // directory, an absolute path, or a drive-letter path ("c:\index.htm").
  // True when the desktop accepted it; nothing is shown on failure.
  virtual bool open(const std::string& target) = 0;
};

// The desktop's handler through QDesktopServices (needs a QGuiApplication).
class HostDesktopOpener : public DesktopOpener {
 public:
  using OpenUrl = std::function<bool(const QUrl&)>;

  // `drives` (optional) maps drive-letter paths; without it they name
  // nothing. An empty `openUrl` means QDesktopServices::openUrl.
  explicit HostDesktopOpener(const WorkDir& workDir, const DriveMap* drives = nullptr,
                             OpenUrl openUrl = {});

  bool open(const std::string& target) override;

  // The address a target stands for: web addresses as written (leading and
  // trailing spaces dropped, "www." given "http://"), local names as file
  // addresses of the file found without regard to case. Invalid (empty) for
  // an empty target, a local file or folder that does not exist, and a
  // drive-letter path without a drive map.
  QUrl urlFor(const std::string& target) const;

 private:
  const WorkDir& workDir_;
  const DriveMap* drives_;
  OpenUrl openUrl_;
};

}  // namespace lumen::platform

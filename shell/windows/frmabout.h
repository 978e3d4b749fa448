// The About window `frmAbout`: title, version, what the program holds, its
// terms of use, and the way to the system-information tool.
#pragma once

#include <QDialog>

namespace lumen::shell {

inline constexpr const char* kAboutDescription =
    "The Bible program includes, Strong's, Eastons, MHC, Naves, Torrys, Hitchcocks, maps, "
    "bookmark, and thousands of topics.";
inline constexpr const char* kAboutDisclaimer =
    "Free for personal study, teaching and sharing; provided as it is, without warranty of "
    "any kind.\nThe King James text online: https://www.gutenberg.org/ebooks/10";

class FrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAbout(QWidget* parent = nullptr);
  ~FrmAbout() override;

  // "&System Info...": starts the system-information tool, or says that it
  // is unavailable.
  void startSysInfo();
};

}  // namespace lumen::shell

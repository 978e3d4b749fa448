// The preface window `Formp14`: the preface to the King James Version
// ("kjvpref.rtf") and its hand-over to the word processor for printing.
#pragma once

#include "platform/workdir.h"
#include "store/editorlauncher.h"

#include <QMainWindow>

#include <string_view>

class QTextEdit;

namespace lumen::shell {

inline constexpr std::string_view kPrefaceFile = "kjvpref.rtf";
inline constexpr std::string_view kPrefacePrintFile = "PRTPREF.RTF";

// "View and print": "kjvpref.rtf" copied to "PRTPREF.RTF" and WordPad
// started on the copy through the editor probes. Nothing happens when the
// preface is missing. True when the word processor was started.
bool viewAndPrintPreface(const platform::WorkDir& work, const store::EditorLauncher& editors);

class Formp14 : public QMainWindow {
  Q_OBJECT
 public:
  // Loads "kjvpref.rtf" when it is there; the box stays empty otherwise.
  explicit Formp14(QWidget* parent = nullptr);
  ~Formp14() override;

  void viewAndPrint();

 private:
  QTextEdit* box_ = nullptr;
};

}  // namespace lumen::shell

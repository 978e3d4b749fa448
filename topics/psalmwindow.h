// The Psalms window "Form5" and its sibling, the Proverbs window "Form8":
// one psalm or proverb chapter at a time, chosen by its key or by its topic
// (the two lists bound both ways), shown whole with its closing lines and
// kept as "PRINT.FIL" for Notepad and the word processor; look-ups of the
// highlighted word in the reference works, Bible names and the word
// dictionary. The psalm window adds the title line and the Messianic mark.
#pragma once

#include <QMainWindow>

#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::topics {

class ScriptureBox;
class TextLook;

enum class ChapterBook { Psalms, Proverbs };

class ChapterBookWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ChapterBookWindow(ChapterBook book, QWidget* parent = nullptr);
  ~ChapterBookWindow() override;

  // A chapter chosen in `Combo1` (its text, also a typed one).
  void chooseNumber();
  // A topic chosen in `Combo2`.
  void chooseTopic();
  void defaultSwitch();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyLook();
  void display(const std::string& key, std::optional<std::string_view> firstLine);

  ChapterBook book_;
  QComboBox* numbers_ = nullptr;
  QComboBox* topics_ = nullptr;
  QTextEdit* title_ = nullptr;   // psalms only
  QLabel* mark_ = nullptr;       // psalms only
  ScriptureBox* text_ = nullptr;
  QCheckBox* customFont_ = nullptr;
  QCheckBox* msWord_ = nullptr;
  QCheckBox* customColor_ = nullptr;
  QPushButton* default_ = nullptr;
  QTimer* timer_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  TextLook* look_ = nullptr;
  QSize fixed_;
};

}  // namespace lumen::topics

// The picture windows: "Form6" (weights and measurements), a skinned
// window shaped to its picture that hands "Weight" or "CALENDR" to the
// document window; "Form2c" (The Last Supper) with its messages; "Form8a"
// (Jesus Risen) with six verses and Print.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <string_view>

class QLabel;
class QPushButton;

namespace lumen::maps {

// A drawing of the maps' artwork ("weights-skin", "last-supper",
// "jesus-risen") at its own size, or at `size` when given.
QImage artImage(const QString& name, QSize size = {});

// The Form6 skin: the drawing on an opaque ground, with every pixel the
// drawing leaves (mostly) transparent set to the colour of pixel (0, 0),
// which the region routine counts as transparent.
QImage weightsSkin();

class WeightsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WeightsWindow(QWidget* parent = nullptr);
  ~WeightsWindow() override;

  // "Weight-Measures" ("Weight") and "Jewish Calendar" ("CALENDR"): the
  // request in "SELECTO.DAT", this window hidden, the document window shown.
  void request(std::string_view line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* skin_ = nullptr;
  QPoint dragFrom_;
  bool dragging_ = false;
};

class LastSupperWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LastSupperWindow(QWidget* parent = nullptr);
  ~LastSupperWindow() override;
  void fall();
};

class JesusRisenWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit JesusRisenWindow(QWidget* parent = nullptr);
  ~JesusRisenWindow() override;
  void print();
  void exitWindow();

 private:
  QWidget* picture_ = nullptr;
  QLabel* exit_ = nullptr;
};

namespace pictures {
inline constexpr std::string_view kWeightsCaption = "Weights and Measurements";
inline constexpr std::string_view kSupperCaption = "The Last Supper";
inline constexpr std::string_view kRisenCaption = "Jesus Risen";

inline constexpr std::string_view kReminder = "Be GOD'S friend first!";
inline constexpr std::string_view kReminderTitle = "Child of GOD";
inline constexpr std::string_view kBelieveTitle = "Jesus is Lord!";
inline constexpr std::string_view kBelieve =
    "I believe in one Lord Jesus Christ, the only-begotten Son of God, Begotten of his Father "
    "before all worlds, God of God, Light of Light, Very God of very God, Begotten, not made, "
    "Being of one substance with the Father, By whom all things were made: Who for us men, and "
    "for our salvation came down from heaven, And was incarnate by the Holy Ghost of the Virgin "
    "Mary, And was made man, And was crucified also for us under Pontius Pilate.  He suffered and "
    "was buried, And the third day he rose again according to the Scriptures, And Ascended into "
    "heaven, And sitteth on the right hand of the Father.  And he shall come again with glory to "
    "judge both the quick and the dead:  Whose kingdom shall have no end.";
inline constexpr std::string_view kBornAgainTitle = "BORN AGAIN";
inline constexpr std::string_view kBornAgain[] = {
    "Joh:3:3: JESUS answered and said unto him, Verily verily, I say unto thee, Except a man be "
    "born again, he cannot see the kingdom of God.",
    "Ro:10:9: That if thou shalt confess with thy mouth the Lord Jesus, and shalt believe in "
    "thine heart that God hath raised him from the dead, thou shalt be saved.",
    "To be Born Again believe that JESUS CHRIST is the SON of GOD and that GOD ALMIGHTY sent "
    "JESUS to die on the cross as payment for your sins so you can have eternal life with him. "
    "Ask JESUS into your heart as your Personal Saviour. Confess your sins to him in prayer and "
    "confess his name to someone.",
    "If you did that and believed, for you cannot please GOD without faith then you are Born "
    "Again and belong to the Kingdom of Heaven.",
    "Now pray in faith for understanding and guidance as you read the WORD of GOD! The natural "
    "man cannot understand the WORD of GOD!",
};
inline constexpr std::string_view kFaithTitle = "FAITH";
inline constexpr std::string_view kFaith =
    "M't:15:28: Then Jesus answered and said unto her, O women, great is thy faith: be it unto "
    "thee even as thou wilt. And her daughter was made whole from that very hour.";
inline constexpr std::string_view kAskTitle = "ASK";
inline constexpr std::string_view kAsk[] = {
    "M't:7:7: Ask and it shall be given you; seek, and ye shall find; knock, and it shall be "
    "opened unto you:",
    "M't:7:8: For every one that asketh receiveth; and he that seeketh findeth; and to him that "
    "knocketh it shall be opened.",
    "M't:7:9: Or what man is there of you, whom if his son ask bread, will he give him a stone?",
    "M't:7:10: Or if he ask a fish, will he give him a serpent?",
    "M't:7:11: If ye then, being evil, know how to give good gifts unto your children, how much "
    "more shall your Father which is in heaven give good things to them that ask him?",
};
inline constexpr std::string_view kRisenVerses[] = {
    "Ro:3:23: For all have sinned, and come short of the glory of God;",
    "Ro:5:12: Wherefore, as by one man sin entered into the world, and death by sin; and so "
    "death passed upon all men, for that all have sinned:",
    "Ro:5:6: For when we were yet without strength, in due time Christ died for the ungodly.",
    "Ro:5:7: For scarcely for a righteous man will one die: yet preadventure for a good man some "
    "would even dare to die.",
    "Ro:5:8: But God commendeth his love toward us, in that, while we were yet sinners, Christ "
    "died for us.",
    "Ro:5:9: Much more then, being now justified by his blood, we shall be saved from wrath "
    "through him .",
};
}  // namespace pictures

}  // namespace lumen::maps

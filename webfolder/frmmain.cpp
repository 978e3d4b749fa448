/*
 * Runs a frameless, skin-shaped window that browses link files: choosing a file fills the category
 * list, choosing a category fills the link list, and a click on a link opens its target. The skin,
 * drawn from an SVG resource, sets the window's size and mask, and pressing on it drags the
 * window. Option labels and side pictures change the link list's font and colour, restore the
 * default or stored look, and narrow or widen that list over the labels. The constructor builds
 * the controls, then starts the clock, points the work folder at the program folder and applies
 * the stored look.
 */
#include "webfolder/frmmain.h"

#include "platform/cp1252.h"
#include "platform/programs.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/skinregion.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "webfolder/webfolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

// Q_INIT_RESOURCE has to run outside any namespace, so this global wrapper registers the art
// resource; picture and skinImage call it once through a static flag before loading from it.
static void initWebFolderArt() { Q_INIT_RESOURCE(webfolder_art); }

namespace lumen::webfolder {
namespace {

// The skin's size in pixels.
constexpr int kSkinWidth = 740;
constexpr int kSkinHeight = 540;
// Where the skin is transparent.
constexpr QRgb kTransparent = qRgb(255, 0, 255);

constexpr int kListLeft = 218;
constexpr int kListTop = 94;
// The link list's left edge is 218, so the narrow list ends at 610, short of the option labels at
// 614, while the wide one ends at 710 and covers them to their right edge at 710.
constexpr int kNarrowList = 392;  // beside the option labels
constexpr int kWideList = 492;    // over them
// showOptions widens the window to at least this many twips.
constexpr double kOptionsWindowTwips = 10815;

const char* const kLabelStyle =
    "QLabel { color: #f3dca6; background: transparent; }"
    "QLabel[hovered=\"true\"] { border: 1px solid #ffd98a; border-radius: 3px; }";
const char* const kButtonStyle =
    "QToolButton { color: #f3dca6; background: rgba(10, 18, 40, 150); border: 1px solid #3d5188;"
    " border-radius: 8px; padding: 2px; }"
    "QToolButton:hover { border-color: #d9b46c; }"
    "QToolButton:pressed { background: rgba(90, 58, 30, 200); }";
const char* const kSideListStyle =
    "QListWidget { background: #fdf6e3; color: #1c1c1c; border: 1px solid #8a6a3a; }";

// Renders the named SVG from the resource at exactly the given size; an unreadable resource yields
// a fully transparent pixmap rather than an error.
QPixmap picture(const char* name, QSize size) {
  static const bool loaded = (initWebFolderArt(), true);
  (void)loaded;
  QSvgRenderer renderer(QStringLiteral(":/webfolderart/%1.svg").arg(QLatin1String(name)));
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return pixmap;
}

// A narrow picture that answers a click.
class PictureLabel : public QLabel {
 public:
  std::function<void()> onClick;
  using QLabel::QLabel;

 protected:
  // Only a left-button release that ends inside the label counts, so pressing and then moving off
  // cancels the click; an unset onClick is skipped.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
      onClick();
  }
};

// Style sheet selectors on a dynamic property are not re-evaluated by themselves, so the label is
// unpolished and polished again; the early return skips that work when nothing changes, since this
// runs on every hover.
void setHovered(QLabel* label, bool on) {
  if (label->property("hovered").toBool() == on) return;
  label->setProperty("hovered", on);
  label->style()->unpolish(label);
  label->style()->polish(label);
}

}  // namespace

// ---------------------------------------------------------------------------
// The skin picture

void SkinPicture::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->globalPosition().toPoint());
  event->accept();
}

// With the left button held the move is a drag; otherwise it is a hover, which the window uses to
// clear label borders. Moves without a button arrive only because mouse tracking is switched on
// for the skin.
void SkinPicture::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit dragged(event->globalPosition().toPoint());
  else emit hovered();
  event->accept();
}

void SkinPicture::mouseReleaseEvent(QMouseEvent* event) {
  emit released();
  event->accept();
}

// Flattens the rendered skin into an opaque image in which the cut-out parts carry the key colour
// kTransparent.
QImage FrmMain::skinImage() {
  static const bool loaded = (initWebFolderArt(), true);
  (void)loaded;
  QImage drawn(kSkinWidth, kSkinHeight, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  {
    QSvgRenderer renderer(QStringLiteral(":/webfolderart/skin.svg"));
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, kSkinWidth, kSkinHeight));
  }
  // Half-covered edge pixels count as the folder; the rest is the
  // transparent colour, which the top-left pixel then carries.
  QImage skin(drawn.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(skin.scanLine(y));
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb p = from[x];
      const int a = qAlpha(p);
      if (a < 128) {
        to[x] = kTransparent;
      } else {
        // Over the folder's darkest blue.
        auto mix = [a](int c, int under) { return (c * a + under * (255 - a)) / 255; };
        // Example: a white pixel with alpha 200 gives red (255*200 + 12*55) / 255 = 202, green 204
        // and blue 210.
        to[x] = qRgb(mix(qRed(p), 12), mix(qGreen(p), 23), mix(qBlue(p), 48));
        // A blended pixel that lands exactly on the key colour is nudged in red so the mask does
        // not cut it out.
        if (to[x] == kTransparent) to[x] = qRgb(254, 0, 255);
      }
    }
  }
  return skin;
}

// ---------------------------------------------------------------------------
// The window

FrmMain::FrmMain(std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      programFolder_(std::move(programFolder)),
      listFont_(defaultListFont()),
      listBack_(kDefaultBackColor),
      lastColor_(kDefaultBackColor) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Web Folder"));
  setWindowIcon(shell::appIcon());
  // The window is deleted once it is closed, so it must not be reused afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  // The skin gives the window its size and outline.
  const QImage skin = skinImage();
  skin_ = new SkinPicture(this);
  skin_->setObjectName(QStringLiteral("picMainSkin"));
  skin_->setPixmap(QPixmap::fromImage(skin));
  skin_->setGeometry(0, 0, skin.width(), skin.height());
  skin_->setMouseTracking(true);
  setFixedSize(skin.size());
  // Size and mask both come from the skin, so the window shows only the folder shape.
  setMask(shell::skinRegion(skin));
  connect(skin_, &SkinPicture::pressed, this, &FrmMain::beginDrag);
  connect(skin_, &SkinPicture::dragged, this, &FrmMain::dragTo);
  // Release clears the fallback drag offset, so later moves stop moving the window.
  connect(skin_, &SkinPicture::released, this, [this] { dragOffset_.reset(); });
  // Hovering over bare skin clears every label's border.
  connect(skin_, &SkinPicture::hovered, this, [this] { hoverOn(nullptr); });

  QLabel* title = addLabel("Label8", QStringLiteral("WEB FOLDER"), QRect(256, 6, 228, 30));
  title->setAlignment(Qt::AlignCenter);
  title->setFont(shell::serifFont(15, true));

  // Left empty here; tick fills it below and then every second.
  clock_ = addLabel("Label11", QString(), QRect(120, 44, 500, 20));
  clock_->setAlignment(Qt::AlignCenter);
  clock_->setFont(shell::serifFont(9, false, true));

  // Minimise and close, top right.
  auto* minimise = new QToolButton(this);
  minimise->setObjectName(QStringLiteral("Command5"));
  minimise->setIcon(picture("minimise", QSize(24, 24)));
  minimise->setIconSize(QSize(24, 24));
  minimise->setAutoRaise(true);
  minimise->setToolTip(QStringLiteral("Minimize"));
  // Both buttons are placed from the skin's right edge, at x 656 and 688.
  minimise->setGeometry(kSkinWidth - 84, 40, 28, 28);
  connect(minimise, &QToolButton::clicked, this, &QWidget::showMinimized);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("cmdExit"));
  close->setIcon(shell::artPixmap(QString::fromLatin1(shell::kArtExitButton), QSize(24, 24)));
  close->setIconSize(QSize(24, 24));
  close->setAutoRaise(true);
  close->setToolTip(QStringLiteral("Close"));
  close->setGeometry(kSkinWidth - 52, 40, 28, 28);
  connect(close, &QToolButton::clicked, this, &FrmMain::exitWindow);

  // The link files, their categories and the links.
  addLabel("lblFolder", QStringLiteral("Folder"), QRect(26, 72, 180, 20));
  files_ = new QListWidget(this);
  files_->setObjectName(QStringLiteral("File1"));
  files_->setGeometry(24, 94, 180, 170);
  files_->setStyleSheet(QString::fromLatin1(kSideListStyle));
  // Row changes drive the cascade; refreshFolderList and chooseFolderFile block these signals
  // while they refill the lists.
  connect(files_, &QListWidget::currentRowChanged, this, &FrmMain::chooseFolderFile);

  addLabel("lblCategory", QStringLiteral("Category"), QRect(26, 272, 180, 20));
  categories_ = new QListWidget(this);
  categories_->setObjectName(QStringLiteral("List1"));
  categories_->setGeometry(24, 294, 180, 150);
  categories_->setToolTip(QStringLiteral("Select Catagory "));
  categories_->setStyleSheet(QString::fromLatin1(kSideListStyle));
  connect(categories_, &QListWidget::currentRowChanged, this, &FrmMain::chooseCategory);

  // The option labels sit under the link list, which covers them when wide.
  struct Option {
    const char* name;
    const char* text;
    const char* tip;
  };
  const Option options[] = {
      {"Label6", "Font Dialog", "Change Font type, size and color"},
      {"Label7", "Listbox Dialog", "Change listbox color"},
      {"Label3", "Default Settings", "Restore  default settings"},
      {"Label9", "Custom Settings", "Restore custom settings"}};
  // The labels stand 32 pixels apart, at tops 112, 144, 176 and 208; eventFilter tells them apart
  // by object name, so renaming one disconnects its command.
  int top = 112;
  for (const Option& option : options) {
    QLabel* label = addLabel(option.name, QString::fromLatin1(option.text), QRect(614, top, 96, 24));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(shell::serifFont(9));
    label->setToolTip(QString::fromLatin1(option.tip));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    optionLabels_ << label;
    top += 32;
  }

  links_ = new QListWidget(this);
  links_->setObjectName(QStringLiteral("List2"));
  // The link list starts narrow, beside the option labels.
  links_->setGeometry(kListLeft, kListTop, kNarrowList, kListHeight);
  links_->setFrameShape(QFrame::Box);
  connect(links_, &QListWidget::itemClicked, this, &FrmMain::chooseLink);
  // itemActivated also lets the keyboard open the current link.
  connect(links_, &QListWidget::itemActivated, this, &FrmMain::chooseLink);

  auto addOptionPicture = [this](const char* name, const char* art, int y, const QString& tip,
                                 void (FrmMain::*run)()) {
    auto* picture = new PictureLabel(this);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(webfolder::picture(art, QSize(14, 80)));
    picture->setGeometry(kSkinWidth - 24, y, 14, 80);
    picture->setToolTip(tip);
    picture->setCursor(Qt::PointingHandCursor);
    // The member function pointer is bound to this window, so each picture calls its own command.
    picture->onClick = [this, run] { (this->*run)(); };
  };
  addOptionPicture("Image1", "show-options", 112, QStringLiteral("Show Options"), &FrmMain::showOptions);
  addOptionPicture("Image2", "hide-options", 200, QStringLiteral("Hide Options"), &FrmMain::hideOptions);

  // The picture buttons along the bottom.
  QToolButton* edit = addButton("Command1", "edit", QStringLiteral("Edit or create folder"),
                                QRect(220, 456, 112, 64));
  QToolButton* internetButton =
      addButton("Command3", "internet", QStringLiteral("Internet"), QRect(340, 456, 112, 64));
  QToolButton* refresh = addButton("Command4", "refresh", QStringLiteral("Refresh folder list"),
                                   QRect(460, 456, 112, 64));
  QToolButton* exit = addButton("Command2", "exit", QStringLiteral("Exit Web Folder"),
                                QRect(580, 456, 112, 64));
  connect(edit, &QToolButton::clicked, this, &FrmMain::editOrCreateFolder);
  connect(internetButton, &QToolButton::clicked, this, &FrmMain::internet);
  connect(refresh, &QToolButton::clicked, this, &FrmMain::refreshFolderList);
  connect(exit, &QToolButton::clicked, this, &FrmMain::exitWindow);

  QLabel* about = addLabel("Label4", QStringLiteral("ABOUT"), QRect(36, 470, 70, 24));
  QLabel* help = addLabel("Label5", QStringLiteral("HELP"), QRect(116, 470, 70, 24));
  for (QLabel* label : {about, help}) {
    label->setAlignment(Qt::AlignCenter);
    label->setFont(shell::serifFont(10, true));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    // About and Help form a hover group separate from the option labels.
    pageLabels_ << label;
  }

  // Opening: the clock, the program folder as the working folder, the
  // settings file, the custom look.
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &FrmMain::tick);
  timer_->start();
  // Called once at once, so the clock shows without waiting for the first second.
  tick();

  // The work folder is set first because the settings, the folder files and the stored look below
  // are all read through it; defaults are created before customSettings reads them.
  shell::app().work.setRoot(programFolder_);
  QDir::setCurrent(QFile::decodeName(programFolder_.c_str()));
  WebFolderSettings(shell::app().work).createDefaults();
  refreshFolderList();
  customSettings();
}

// Every label shares the style whose hovered property draws the border set by setHovered.
QLabel* FrmMain::addLabel(const char* name, const QString& text, const QRect& at) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setStyleSheet(QString::fromLatin1(kLabelStyle));
  label->setFont(shell::serifFont(10));
  label->setGeometry(at);
  return label;
}

QToolButton* FrmMain::addButton(const char* name, const char* pictureName, const QString& text,
                                const QRect& at) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(text);
  button->setIcon(picture(pictureName, QSize(32, 32)));
  button->setIconSize(QSize(32, 32));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setStyleSheet(QString::fromLatin1(kButtonStyle));
  button->setFont(shell::serifFont(8.5));
  button->setGeometry(at);
  return button;
}

void FrmMain::tick() {
  clock_->setText(shell::clockCaption(QStringLiteral(" "), 0, QDateTime::currentDateTime()));
}

// ---------------------------------------------------------------------------
// Link files

void FrmMain::refreshFolderList() {
  // Signals are blocked so that clearing the lists and unsetting the row do not run
  // chooseFolderFile or chooseCategory; categories and links are emptied because they belonged to
  // the old file.
  QSignalBlocker blockFiles(files_);
  QSignalBlocker blockCategories(categories_);
  files_->clear();
  for (const std::string& name : folderFiles(shell::app().work))
    files_->addItem(platform::fromCp1252(name));
  files_->setCurrentRow(-1);
  categories_->clear();
  links_->clear();
}

// Runs on each row change, including -1 after a clear, which leaves both lower lists empty. The
// shown name is turned back into Windows-1252 bytes to find the file in the work folder.
void FrmMain::chooseFolderFile(int row) {
  QSignalBlocker block(categories_);
  links_->clear();
  categories_->clear();
  if (row < 0 || row >= files_->count()) return;
  const std::string name = platform::toCp1252(files_->item(row)->text());
  categories_->addItems(sortedForList(webfolder::chooseFolderFile(shell::app().work, name)));
  // No category is chosen, so the link list stays empty until a click.
  categories_->setCurrentRow(-1);
}

void FrmMain::chooseCategory(int row) {
  links_->clear();
  QListWidgetItem* file = files_->currentItem();
  // A category without a chosen file gives no links.
  if (row < 0 || row >= categories_->count() || !file) return;
  const std::string name = platform::toCp1252(file->text());
  links_->addItems(
      sortedForList(webfolder::chooseCategory(shell::app().work, name, categories_->item(row)->text())));
}

void FrmMain::chooseLink(QListWidgetItem* item) {
  if (!item) return;
  // The item's text goes through targetOf and is opened as Windows-1252 bytes.
  shell::app().opener.open(platform::toCp1252(targetOf(item->text())));
  links_->update();
}

// ---------------------------------------------------------------------------
// Commands

void FrmMain::internet() {
  // The prompt opens at the screen's top-left with the stored address as its text. A cancel or a
  // blank answer stores and opens nothing; otherwise the trimmed address is saved before it is
  // opened.
  const WebFolderSettings settings(shell::app().work);
  QPoint topLeft;
  if (QScreen* screen = this->screen()) topLeft = screen->geometry().topLeft();
  auto answer = shell::app().dialogs.input(this, QStringLiteral("Enter the URL:"),
                                           QStringLiteral("Internet"),
                                           platform::fromCp1252(settings.address()), topLeft);
  const QString wanted = answer.value_or(QString()).trimmed();
  if (wanted.isEmpty()) return;
  const std::string address = platform::toCp1252(wanted);
  settings.writeInternet(kSettingsWindow, address);
  shell::app().opener.open(address);
}

void FrmMain::editOrCreateFolder() {
  // A template failure is only reported; the folder editor is still started.
  if (prepareTemplate(shell::app().work) == TemplateResult::Failed) {
    shell::app().message(this, {QStringLiteral("Can't write the template \"Newfold.fld\"."),
                                QStringLiteral("Web Folder"), shell::Buttons::Ok,
                                shell::Icon::Exclamation, std::nullopt});
  }
  const bool started = shell::app().programs.start(
      platform::ProgramCommand{"folder.exe", {"xx"}, platform::kShowNormal});
  if (!started) {
    shell::app().message(this, {QStringLiteral("The folder editor could not be started."),
                                QStringLiteral("Web Folder"), shell::Buttons::Ok,
                                shell::Icon::Exclamation, std::nullopt});
  }
}

// The height is reset to kListHeight while the width keeps the narrow or wide state set by the
// option pictures.
void FrmMain::applyListLook() {
  links_->setFont(shell::toQFont(listFont_, shell::app().fonts));
  QPalette palette = links_->palette();
  palette.setColor(QPalette::Base, shell::toQColor(listBack_));
  palette.setColor(QPalette::Window, shell::toQColor(listBack_));
  palette.setColor(QPalette::Text, shell::toQColor(listFont_.color));
  palette.setColor(QPalette::WindowText, shell::toQColor(listFont_.color));
  links_->setPalette(palette);
  links_->resize(links_->width(), kListHeight);
}

void FrmMain::fontDialog() {
  auto chosen = shell::app().dialogs.font(this, listFont_);
  // Cancel changes nothing; a chosen font is applied, then stored.
  if (!chosen) return;
  listFont_ = *chosen;
  applyListLook();
  WebFolderSettings(shell::app().work).writeFont(kSettingsWindow, listFont_);
}

void FrmMain::listboxDialog() {
  auto chosen = shell::app().dialogs.color(this, lastColor_);
  if (!chosen) return;
  // lastColor_ seeds the next dialog and, unlike listBack_, is left alone by defaultSettings, so
  // the dialog reopens at the last chosen colour.
  lastColor_ = *chosen;
  listBack_ = *chosen;
  applyListLook();
  WebFolderSettings(shell::app().work).writeColor(kSettingsWindow, listBack_);
}

// Nothing is written, so customSettings can still bring back the stored look.
void FrmMain::defaultSettings() {
  listFont_ = defaultListFont();
  listBack_ = kDefaultBackColor;
  applyListLook();
}

void FrmMain::customSettings() {
  const WebFolderSettings settings(shell::app().work);
  // The stored font fields are laid over the current font, and a missing stored colour keeps the
  // current background.
  listFont_ = settings.readFont(kSettingsWindow).appliedTo(listFont_);
  if (auto back = settings.readColor(kSettingsWindow)) listBack_ = *back;
  applyListLook();
}

void FrmMain::showOptions() {
  // Ignored while minimised; otherwise the window grows to the options width if it is narrower,
  // and the link list narrows beside the labels.
  if (isMinimized()) return;
  const int least = shell::twipsToPixelsX(kOptionsWindowTwips, this);
  if (width() < least) setFixedWidth(least);
  links_->resize(kNarrowList, links_->height());
}

// Only the list widens, covering the labels; the window keeps its width.
void FrmMain::hideOptions() { links_->resize(kWideList, links_->height()); }

void FrmMain::exitWindow() { close(); }

void FrmMain::closeEvent(QCloseEvent* event) {
  // Closing this window also closes the help window; override cursors stack, so each one is
  // restored until none is left.
  shell::WindowRegistry::instance().close(QStringLiteral("Form1w"));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  event->accept();
}

// ---------------------------------------------------------------------------
// Hover borders and dragging

void FrmMain::hoverOn(QLabel* label) {
  // Only the group holding the label changes, so hovering an option label leaves a page label's
  // border as it was; a null label clears both groups.
  const QList<QLabel*>& group = pageLabels_.contains(label) ? pageLabels_ : optionLabels_;
  if (!label) {
    for (QLabel* l : optionLabels_ + pageLabels_) setHovered(l, false);
    return;
  }
  for (QLabel* l : group) setHovered(l, l == label);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (label && (optionLabels_.contains(label) || pageLabels_.contains(label))) {
    if (event->type() == QEvent::Enter) hoverOn(label);
    // A click counts only when the left button is released inside the label; the command is chosen
    // by object name.
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
        if (label->objectName() == QLatin1String("Label4"))
          shell::WindowRegistry::instance().show(QStringLiteral("frmAbout"));
        else if (label->objectName() == QLatin1String("Label5"))
          shell::WindowRegistry::instance().show(QStringLiteral("Form1w"));
        else if (label->objectName() == QLatin1String("Label6")) fontDialog();
        else if (label->objectName() == QLatin1String("Label7")) listboxDialog();
        else if (label->objectName() == QLatin1String("Label3")) defaultSettings();
        else if (label->objectName() == QLatin1String("Label9")) customSettings();
      }
    }
  }
  // The event is always passed on, so the labels still receive it.
  return QWidget::eventFilter(watched, event);
}

void FrmMain::beginDrag(QPoint globalPos) {
  // The desktop moves the window as if its caption were dragged; where it
  // cannot, the window follows the pointer itself.
  if (QWindow* window = windowHandle(); window && window->startSystemMove()) return;
  // Kept only when the system move failed; dragTo moves the window by this offset until release
  // resets it.
  dragOffset_ = globalPos - frameGeometry().topLeft();
}

void FrmMain::dragTo(QPoint globalPos) {
  if (dragOffset_) move(globalPos - *dragOffset_);
}

FrmMain::~FrmMain() { shell::quietForTeardown(this); }

}  // namespace lumen::webfolder

/*
 * Keeps a topic window's text font and colour, passes each change to the two callbacks given at
 * construction, and stores dialog choices under the settings window name. apply picks the custom
 * or default look from its two switches; the two dialogs each change one part.
 */
#include "shell/appcontext.h"
#include "topics/topicwindows.h"

namespace lumen::topics {

TopicTextLook::TopicTextLook(std::string_view settingsWindow, shell::FontSettings design,
                             std::function<void(const shell::FontSettings&)> applyFont,
                             std::function<void(shell::ColorRef)> applyColor)
    : window_(settingsWindow),
      font_(std::move(design)),
      applyFont_(std::move(applyFont)),
      applyColor_(std::move(applyColor)) {}

void TopicTextLook::apply(QWidget* parent, bool customFont, bool customColor) {
  const shell::SettingsFile settings = shell::app().settings();
  if (customFont) {
    // What was read before a failure stays; the colour step follows.
    font_ = settings.readFont(window_).appliedTo(font_);
  } else {
    font_ = shell::FontSettings{};
    font_.size = 12;  // Georgia 12, plain, black
  }
  applyFont_(font_);

  if (!customColor) {
    color_ = shell::kWhite;
    applyColor_(color_);
    return;
  }
  if (auto stored = settings.readColor(window_)) {
    color_ = *stored;
    applyColor_(color_);
  } else {
    // With custom colour on but none stored, the colour dialog opens; cancelling it leaves color_
    // as it was and applies nothing.
    colorDialog(parent);
  }
}

// A cancelled dialog changes nothing; a chosen font is applied before it is written.
void TopicTextLook::fontDialog(QWidget* parent) {
  auto chosen = shell::app().dialogs.font(parent, font_);
  if (!chosen) return;
  font_ = *chosen;
  applyFont_(font_);
  shell::app().settings().writeFont(window_, font_);
}

void TopicTextLook::colorDialog(QWidget* parent) {
  auto chosen = shell::app().dialogs.color(parent, color_);
  if (!chosen) return;
  color_ = *chosen;
  applyColor_(color_);
  shell::app().settings().writeColor(window_, color_);
}

}  // namespace lumen::topics

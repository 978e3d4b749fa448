// "Generate" and "View" of the topic windows. Generate shows every entry of
// the list on screen, one after another, through the window's own display,
// and gathers what each display left in "PRINT.FIL" into "PRTALL.TXT": the
// title line, then each passage followed by one empty line. View opens
// "PRTALL.TXT" in Notepad.
#pragma once

#include "platform/workdir.h"
#include "store/editorlauncher.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::topics {

inline constexpr std::string_view kGeneratedFile = "PRTALL.TXT";
inline constexpr std::string_view kGeneratedMessage =
    "Topic list has been compiled, click the View button to edit.";
inline constexpr std::string_view kOldTestamentTitle = "               Old Testament Topics";
inline constexpr std::string_view kNewTestamentTitle = "               New Testament Topics";

class TopicFileGenerator {
 public:
  explicit TopicFileGenerator(const platform::WorkDir& dir) : dir_(dir) {}

  // `show(i)` displays entry i exactly as a click does and leaves the shown
  // text in `exportFile`. False when "PRTALL.TXT" cannot be written.
  bool generate(std::string_view titleLine, std::size_t entries,
                const std::function<void(std::size_t)>& show,
                std::string_view exportFile = "PRINT.FIL") const;

  // Starts Notepad on "PRTALL.TXT"; every failure is ignored.
  void view(const store::EditorLauncher& launcher) const;

 private:
  const platform::WorkDir& dir_;
};

}  // namespace lumen::topics

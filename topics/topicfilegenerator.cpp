#include "topics/topicfilegenerator.h"

#include "platform/textfile.h"

namespace lumen::topics {

bool TopicFileGenerator::generate(std::string_view titleLine, std::size_t entries,
                                  const std::function<void(std::size_t)>& show,
                                  std::string_view exportFile) const {
  std::string out(titleLine);
  out += "\r\n";
  for (std::size_t i = 0; i < entries; ++i) {
    show(i);
    // Whatever the display left for export: the passage just shown, or the
    // one before when the entry named no topic.
    if (auto shown = platform::readFile(dir_.path(exportFile))) {
      for (std::string_view line : platform::splitLines(*shown)) {
        out += line;
        out += "\r\n";
      }
    }
    out += "\r\n";
  }
  return platform::writeFile(dir_.path(kGeneratedFile), out);
}

void TopicFileGenerator::view(const store::EditorLauncher& launcher) const {
  launcher.startNotepad(kGeneratedFile);
}

}  // namespace lumen::topics

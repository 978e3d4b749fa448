/*
 * Keeps the running AppContext in a file-local pointer that setApp sets or clears and app()
 * asserts is set.
 */
#include "shell/appcontext.h"

#include "shell/dressing.h"

#include <cassert>

namespace lumen::shell {
namespace {
AppContext* gContext = nullptr;
}

void AppContext::playClick() const { sound.play(hoverSoundName(work)); }

AppContext& app() {
  assert(gContext != nullptr);
  return *gContext;
}

void setApp(AppContext* context) { gContext = context; }

}  // namespace lumen::shell

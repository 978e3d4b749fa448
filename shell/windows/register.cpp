/*
 * Registers a factory under each shell window's name; each factory makes a new window without a
 * parent, and each name matches that window's objectName, which Form2's closeEvent relies on when
 * it removes itself from the close order.
 */
#include "shell/windows/register.h"

#include "shell/windowregistry.h"
#include "shell/windows/form1w.h"
#include "shell/windows/form2.h"
#include "shell/windows/formp14.h"
#include "shell/windows/frmabout.h"
#include "shell/windows/frmsplash.h"

namespace lumen::shell {

void registerShellWindows() {
  auto& registry = WindowRegistry::instance();
  registry.add(QStringLiteral("frmSplash"), [] { return new FrmSplash; });
  registry.add(QStringLiteral("Form2"), [] { return new Form2; });
  registry.add(QStringLiteral("Formp14"), [] { return new Formp14; });
  registry.add(QStringLiteral("frmAbout"), [] { return new FrmAbout; });
  registry.add(QStringLiteral("Form1w"), [] { return new Form1w; });
}

}  // namespace lumen::shell

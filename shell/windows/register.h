// Makes the shell's windows known to the window registry by name:
// "frmSplash", "Form2", "Formp14", "frmAbout", "Form1w".
#pragma once

namespace lumen::shell {

void registerShellWindows();

}  // namespace lumen::shell

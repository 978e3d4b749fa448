/*
 * Registers "frmMain" with the window registry; each request builds a new FrmMain over the program
 * folder.
 */
#include "webfolder/register.h"

#include "shell/windowregistry.h"
#include "webfolder/frmmain.h"

#include <QCoreApplication>
#include <QFile>

namespace lumen::webfolder {

void registerWebFolderWindows(std::filesystem::path programFolder) {
  if (programFolder.empty())
    programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  // The folder is captured by value, so it is resolved once, here.
  shell::WindowRegistry::instance().add(QStringLiteral("frmMain"), [programFolder] {
    return new FrmMain(programFolder);
  });
}

}  // namespace lumen::webfolder

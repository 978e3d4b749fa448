// Shared bits of the shell window tests.
#pragma once

#include "shell/windowregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <filesystem>

namespace lumen::test {

// Lets closed windows go (they are deleted on close).
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// An empty file, with its folders.
inline void touchFile(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f) std::fclose(f);
}

// Registers a plain stand-in window under a name (a window of another part
// of the program).
inline void addStandIn(const QString& name) {
  shell::WindowRegistry::instance().add(name, [] { return new QWidget; });
}

inline bool isShown(const QString& name) {
  QWidget* w = shell::WindowRegistry::instance().find(name);
  return w && w->isVisible();
}

}  // namespace lumen::test

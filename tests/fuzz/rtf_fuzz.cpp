// libFuzzer target for the rich-text reader: any bytes must come back
// promptly as a document, without memory errors or undefined behaviour.
// Built and run by scripts/fuzz.sh; not part of the normal build.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/richtext/rtfreader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lumen::richtext::readRtf(bytes, document);
  // Every character shown comes from at least one byte of its own; more
  // would mean text made up out of nothing.
  if (std::size_t(document.characterCount()) > size + 2) __builtin_trap();
  // Reading the same bytes into a used document gives the same text.
  QString first = document.toPlainText();
  lumen::richtext::readRtf(bytes, document);
  if (document.toPlainText() != first) __builtin_trap();
  return 0;
}

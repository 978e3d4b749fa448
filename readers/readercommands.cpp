/*
 * Keeps one process-wide table, made on first use, from command to function; setting an empty
 * function erases the entry, and a look-up returns a pointer into the table or nullptr.
 */
#include "readers/readercommands.h"

#include <map>

namespace lumen::readers {
namespace {

std::map<ReaderCommand, ReaderCommandFn>& commands() {
  static std::map<ReaderCommand, ReaderCommandFn> table;
  return table;
}

}  // namespace

void setReaderCommand(ReaderCommand command, ReaderCommandFn fn) {
  if (fn) commands()[command] = std::move(fn);
  else commands().erase(command);
}

const ReaderCommandFn* readerCommand(ReaderCommand command) {
  auto it = commands().find(command);
  return it == commands().end() ? nullptr : &it->second;
}

void clearReaderCommands() { commands().clear(); }

}  // namespace lumen::readers

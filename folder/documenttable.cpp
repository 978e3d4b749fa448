/*
 * Keeps the editor's document slots in a vector indexed by slot number minus one. Slots are never
 * removed, only marked closed; take() reuses the lowest closed one, so numbers stay stable while
 * documents open and close. Every lookup goes through at(), so an out-of-range number reads as
 * closed and unchanged, and writing to it does nothing.
 */
#include "folder/documenttable.h"

#include <algorithm>

namespace lumen::folder {

// Slot 1 starts open, so take() gives 2 for the second document unless slot 1 has been closed.
DocumentTable::DocumentTable() : slots_(1) {}

int DocumentTable::take() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].closed) {
      // Reuse resets the slot, which clears its changed flag and marks it open: closing slot 2 of
      // three makes the next take() return 2.
      slots_[i] = Slot{};
      return int(i) + 1;
    }
  }
  slots_.push_back(Slot{});
  return int(slots_.size());
}

const DocumentTable::Slot* DocumentTable::at(int slot) const {
  // Numbers below 1 or above size() give nullptr; close and setChanged then do nothing.
  if (slot < 1 || slot > int(slots_.size())) return nullptr;
  return &slots_[std::size_t(slot - 1)];
}

void DocumentTable::close(int slot) {
  if (at(slot)) slots_[std::size_t(slot - 1)].closed = true;
}

bool DocumentTable::isOpen(int slot) const {
  const Slot* s = at(slot);
  return s && !s->closed;
}

bool DocumentTable::changed(int slot) const {
  const Slot* s = at(slot);
  return s && s->changed;
}

void DocumentTable::setChanged(int slot, bool changed) {
  if (at(slot)) slots_[std::size_t(slot - 1)].changed = changed;
}

bool DocumentTable::anyOpen() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.closed; });
}

}  // namespace lumen::folder

// The document slots of the editor: numbered from 1, a closed slot is taken
// again by the next new or opened document, and the table grows by one only
// when no slot is free. Each slot knows whether its text changed since the
// last load or save.
#pragma once

#include <vector>

namespace lumen::folder {

class DocumentTable {
 public:
  // One open slot, number 1: the first document.
  DocumentTable();

  // A free slot, marked open: the lowest closed one, else a new one at the
  // end. Its changed flag is cleared.
  int take();
  void close(int slot);

  bool isOpen(int slot) const;
  bool changed(int slot) const;
  void setChanged(int slot, bool changed);

  int size() const { return int(slots_.size()); }
  bool anyOpen() const;

 private:
  struct Slot {
    bool closed = false;
    bool changed = false;
  };
  const Slot* at(int slot) const;
  std::vector<Slot> slots_;
};

}  // namespace lumen::folder

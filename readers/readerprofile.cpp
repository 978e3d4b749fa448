#include "readers/readerprofile.h"

namespace lumen::readers {

const ReaderProfile& oldTestamentReader() {
  static const ReaderProfile profile{
      Testament::Old, "otform1", 151,
      "Please select a chapter. You can enter a number greater than 0 and less than 151! ",
      "Form14"};
  return profile;
}

const ReaderProfile& newTestamentReader() {
  static const ReaderProfile profile{
      Testament::New, "ntform1", 29,
      "Please select a chapter. You can enter a number greater than 0 and less than 29! ",
      "Form15"};
  return profile;
}

const ReaderProfile& readerFor(Testament testament) {
  return testament == Testament::Old ? oldTestamentReader() : newTestamentReader();
}

std::string_view searchingTitle(Testament searched) {
  return searched == Testament::Old ? "Searching Old Testament books for "
                                    : "Searching New Testament books for ";
}

std::string_view foundIn(Testament searched) {
  return searched == Testament::Old ? " ) in the Old Testament for "
                                    : " ) in the New Testament for ";
}

}  // namespace lumen::readers

// Files the user writes by hand in an editor of his own choice (the web
// folder's link files): their text, whatever that editor saved.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumen::platform {

// UTF-8 when the bytes are valid UTF-8 and hold a byte outside ASCII (a
// leading byte-order mark is dropped), else Windows-1252.
QString decodeUserText(std::string_view bytes);

// Whether decodeUserText reads these bytes as UTF-8.
bool isUtf8UserText(std::string_view bytes);

}  // namespace lumen::platform

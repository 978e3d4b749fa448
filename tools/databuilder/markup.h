// A small reader for the XML-like markup of the SWORD modules (OSIS verses,
// TEI dictionary entries): it splits a snippet into text runs and tags and
// never fails; odd input is read as well as it can be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumen::databuilder {

struct MarkupToken {
  enum class Kind { Text, Open, Close, Empty };
  Kind kind = Kind::Text;
  std::string_view name;   // tag name (Open, Close, Empty)
  std::string_view attrs;  // raw attribute text of Open and Empty tags
  std::string text;        // Text: the run with character references decoded
};

class MarkupReader {
 public:
  explicit MarkupReader(std::string_view markup) : rest_(markup) {}

  // The next token; false at the end. A '<' that starts no tag is text; a
  // tag left open at the end, comments and processing instructions are
  // dropped.
  bool next(MarkupToken& token);

 private:
  std::string_view rest_;
};

// The value of attribute `name` in a tag's attribute text, references decoded.
std::optional<std::string> attribute(std::string_view attrs, std::string_view name);

// Replaces &amp; &lt; &gt; &quot; &apos; and numeric references by their
// characters (UTF-8); unknown references stay as written.
std::string decodeReferences(std::string_view text);

}  // namespace lumen::databuilder

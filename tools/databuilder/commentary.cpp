/*
 * Turns a book's commentary entries, given as markup, into one RTF document. commentaryRtf reads
 * each entry's tokens through MarkupReader and tracks which kind of element is open. It routes
 * text into the module title, an outline row or the current paragraph of a Document, and drops it
 * inside notes. Opening and closing elements and the div, lb and p milestones call flush, which
 * turns the gathered text into one styled RTF line. The finished lines are wrapped in a fixed RTF
 * header and a closing brace.
 */
#include "tools/databuilder/commentary.h"

#include "platform/textfile.h"
#include "tools/databuilder/clean.h"
#include "tools/databuilder/markup.h"
#include "tools/databuilder/reference.h"

namespace lumen::databuilder {
namespace {

// Paragraphs gathered from the markup, each a line of the document.
class Document {
 public:
  // Chosen by the caller of flush; Bold and Chapter also get an empty paragraph before them, as
  // spacing.
  enum class Style { Plain, Bold, Italic, Chapter };

  // Only gathers; nothing becomes a line until flush, so several text tokens and a finished
  // outline row join into one paragraph.
  void text(std::string_view utf8) { run_ += utf8; }

  // Ends the paragraph being gathered.
  void flush(Style style = Style::Plain) {
    // The order matters: whitespace is collapsed while still UTF-8, then the text becomes
    // Windows-1252, and rtfEscape comes last.
    std::string body = rtfEscape(toPlainCp1252(collapseWhitespace(run_)));
    run_.clear();
    // Text that is only whitespace makes no line and its style is lost, so back-to-back flushes,
    // such as a close right after a milestone, add no empty paragraphs.
    if (body.empty()) return;
    switch (style) {
      case Style::Plain: lines_.push_back(body + "\\par"); break;
      case Style::Bold:
        lines_.push_back("\\par");
        lines_.push_back("{\\b " + body + "}\\par");
        break;
      case Style::Italic: lines_.push_back("{\\i " + body + "}\\par"); break;
      case Style::Chapter:
        lines_.push_back("\\par");
        lines_.push_back("{\\b\\fs28 " + body + "}\\par");
        break;
    }
  }

  std::vector<std::string>& lines() { return lines_; }

 private:
  std::string run_;
  std::vector<std::string> lines_;
};

}  // namespace

// The reading state (in, titleStyle, row) starts afresh for each entry, but doc and moduleTitle
// carry over, so paragraphs from all entries follow in the given order.
std::string commentaryRtf(std::string_view bookName, const std::vector<std::string>& entries) {
  Document doc;
  std::string moduleTitle;  // the module's own name of the book, if it has one
  for (const std::string& entry : entries) {
    MarkupReader reader(entry);
    MarkupToken token;
    // What the open element makes of its text.
    enum class In { Body, Skip, BookTitle, Title, Bold, Cell } in = In::Body;
    Document::Style titleStyle = Document::Style::Plain;
    std::string row;  // the cells of an outline row
    while (reader.next(token)) {
      switch (token.kind) {
        case MarkupToken::Kind::Text:
          // Text inside a note, or inside a second main title, is dropped.
          if (in == In::Skip) break;
          if (in == In::BookTitle) moduleTitle += token.text;
          else if (in == In::Cell) row += token.text;
          else doc.text(token.text);
          break;
        case MarkupToken::Kind::Open:
          if (token.name == "title") {
            doc.flush();
            // A title with no type attribute counts as type "", so it gets the Italic style.
            std::string type = attribute(token.attrs, "type").value_or("");
            if (type == "x-ms" || type == "main") {
              in = moduleTitle.empty() ? In::BookTitle : In::Skip;  // the title, above all
            } else {
              in = In::Title;
              // x-s2 titles become chapter headings in bold at 14 point; every other non-main
              // title becomes an italic paragraph.
              titleStyle = type == "x-s2" ? Document::Style::Chapter : Document::Style::Italic;
            }
          } else if (token.name == "hi") {
            doc.flush();
            in = In::Bold;
          } else if (token.name == "row") {
            doc.flush();
            row.clear();
          } else if (token.name == "cell") {
            // Cells of a row are joined by single spaces, e.g. "1" and "Creation" give "1
            // Creation", and the row later becomes one plain paragraph.
            if (!row.empty()) row += ' ';
            in = In::Cell;
          } else if (token.name == "note") {
            in = In::Skip;
          }
          break;
        case MarkupToken::Kind::Close:
          if (token.name == "title" || token.name == "note") {
            // Only an ordinary title is written here with its style; a book title or a skipped
            // element just goes back to body text.
            if (in == In::Title) doc.flush(titleStyle);
            in = In::Body;
          } else if (token.name == "hi") {
            doc.flush(Document::Style::Bold);
            in = In::Body;
          } else if (token.name == "cell") {
            in = In::Body;
          } else if (token.name == "row") {
            // The row's text goes out as a single paragraph when the row closes.
            doc.text(row);
            doc.flush();
            row.clear();
          }
          break;
        case MarkupToken::Kind::Empty:
          // Paragraph and section milestones part paragraphs.
          if (token.name == "div" || token.name == "lb" || token.name == "p") doc.flush();
          break;
      }
    }
    // Text still gathered at the end of an entry is ended here, so no paragraph runs on into the
    // next entry.
    doc.flush();
  }

  // When no main title was found, bookName is the heading. fs32 is a 16-point title and fs24 sets
  // the body to 12 points.
  std::vector<std::string> lines = {
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}",
      "\\viewkind4\\pard\\f0\\fs24",
      "{\\b\\fs32 " + rtfEscape(toPlainCp1252(moduleTitle.empty() ? bookName : collapseWhitespace(moduleTitle))) +
          "}\\par",
      "{\\i Matthew Henry's Concise Commentary}\\par",
  };
  // Moving the lines leaves the Document's lines as moved-from strings; doc is not used after
  // this.
  for (std::string& line : doc.lines()) lines.push_back(std::move(line));
  lines.push_back("}");
  return platform::joinLines(lines);
}

}  // namespace lumen::databuilder

// The three reference works (Easton's Bible Dictionary, Nave's Topics,
// Torrey's Topics) as the program's index and data files.
//
// Index file: one line per entry, "T0000818 Christ" (id, space, headword).
// Data file: per entry a marker line "$$T0000818", the headword line
// "\Christ\", then the entry text as RTF fragment lines, one per paragraph.
// A cross reference is written in blue as the target's id and headword
// ("See \cf1 T0002575 Moses\cf0 ."), so that selecting the id in a window
// jumps to that entry.
//
// Everything here works on text already read; Easton's and Torrey's come
// from Zefania XML files, Nave's from the entries of the SWORD module.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::databuilder {

enum class Work { Easton, Nave, Torrey };

// The first number of each work's ids: T0000001, T5000001, T8000001.
int idBase(Work work);

// "T0000818" for the 818th entry of Easton's.
std::string topicId(Work work, int ordinal);

// Text as RTF: backslash and braces escaped. The text is Windows-1252.
std::string rtfEscape(std::string_view text);

// A cross reference in blue: "\cf1 T0002575 Moses\cf0 ".
std::string blueReference(std::string_view id, std::string_view headword);

struct TopicEntry {
  std::string id;                  // "T0000818"
  std::string headword;            // Windows-1252, "Christ"
  std::vector<std::string> lines;  // RTF fragments, Windows-1252, none empty
};

// Finds the entry a cross reference names. Matching ignores case, runs of
// spaces, surrounding quotes and a final full stop; when the name itself is
// no headword it tries, in order: hyphens as spaces and spaces as hyphens,
// the plural or singular form (+S, +ES, -S, -ES), and then the one headword
// that begins with one of these forms followed by "," or a space ("JESUS"
// finds "JESUS, THE CHRIST", "Law of God" "Law of God, the", "AFFLICTION"
// "AFFLICTIONS AND ADVERSITIES"); several such headwords find nothing.
class HeadwordResolver {
 public:
  struct Target {
    std::string id;
    std::string headword;
  };

  // The first entry added under a name wins.
  void add(std::string_view name, const Target& target);
  const Target* find(std::string_view name) const;

 private:
  const Target* exact(const std::string& key) const;
  std::map<std::string, Target> byKey_;  // normalised name
};

// The text of a cross reference ("See MOSES.", "see SIHON; OG",
// "See ISRAEL, KINGDOM OF; JUDAH [2].") as an RTF fragment: the leading "See"
// / "see also" kept, each name that resolves in blue with its id and
// headword, a sense number ("[2]") and whatever does not resolve kept as
// plain text. `utf8` is the text as the source has it.
std::string crossReferenceRtf(std::string_view utf8, const HeadwordResolver& resolver);

// --- Easton's: Zefania XML ----------------------------------------------

// One <item>: its headword and the paragraphs of its <description>s, each a
// run of pieces of plain text and cross references (<see>).
struct ZefaniaItem {
  struct Piece {
    bool crossReference = false;
    std::string text;  // UTF-8
  };
  std::string headword;  // UTF-8
  std::vector<std::vector<Piece>> paragraphs;
};

// The items of an Easton's Zefania dictionary in file order. Scripture
// references (<reflink>) stay as the text they wrap; empty elements are
// ignored.
std::vector<ZefaniaItem> parseEastonXml(std::string_view xml);

// One paragraph as an RTF fragment line: Windows-1252, spaces collapsed,
// RTF specials escaped, a word set off by underscores ("_khethubim_") in
// italics, cross references through crossReferenceRtf.
std::string eastonParagraphRtf(const std::vector<ZefaniaItem::Piece>& paragraph,
                               const HeadwordResolver& resolver);

// --- Torrey's: Zefania XML ----------------------------------------------

struct TorreyTopic {
  struct Section {
    std::string title;                  // UTF-8, mended (see below)
    std::vector<std::string> scopes;    // mscope values, "19;65;4"
    std::vector<std::string> crossReferences;  // <see> texts, UTF-8
    std::vector<Section> children;
  };
  std::string headword;  // UTF-8
  std::vector<Section> sections;
};

// The topics of Torrey's Zefania file in file order. Quotation marks that
// the file carries doubly encoded ("Ã¢â‚¬Å“", "Â»") are mended to '"'.
std::vector<TorreyTopic> parseTorreyXml(std::string_view xml);

// A reference in the short book forms of our verse keys: "19;65;4" gives
// "Ps 65:4", "43;10;7" "Joh 10:7", "2;25;1-8" "Ex 25:1-8", "15;1-2"
// (chapters) "Ezr 1-2". The forms are the key prefixes of data/books.cpp,
// except "Ps" and "Pr" for "Psalms" and "Proverb". nullopt for a book number
// outside 1 to 66 or a malformed scope.
std::optional<std::string> scopeReference(std::string_view mscope);

// A topic's lines: each section's title on a line, its references on the
// next ("Ps 65:4; Joh 10:7"), cross references as "See " and the blue
// reference; a section whose title only names its cross reference ("See
// Prayer") is that one line. Nested sections are indented by three spaces a
// level.
std::vector<std::string> torreyLines(const TorreyTopic& topic, const HeadwordResolver& resolver);

// --- Nave's: entries of the SWORD module ----------------------------------

// One entry's TEI markup as RTF fragment lines: a line for each <lb/>, each
// list <item> on a line of its own indented by three spaces, the arrow that
// opens the module's lines dropped, scripture references kept as their text,
// cross references (<ref target="Nave:X">) through the resolver.
std::vector<std::string> naveLines(std::string_view markup, const HeadwordResolver& resolver);

// --- Entries ----------------------------------------------------------------

// The entries of a work, numbered from 1 upward in source order, under the
// headwords the program uses (kHeadwordSpellings of fixedlines.h), with
// cross references resolved among the work's own entries (by the program's
// headword and by the source's). The windows find an entry by its headword,
// so where a headword comes twice (Nave's has two "SIN"s) the first entry
// ends with "See also" and the blue reference to the second.
std::vector<TopicEntry> eastonEntries(const std::vector<ZefaniaItem>& items);
std::vector<TopicEntry> torreyEntries(const std::vector<TorreyTopic>& topics);

struct ModuleEntry {
  std::string key;     // UTF-8, "JESUS, THE CHRIST"
  std::string markup;  // the module's raw entry
};
std::vector<TopicEntry> naveEntries(const std::vector<ModuleEntry>& entries);

// --- The files --------------------------------------------------------------

// "T0000818 Christ" lines, CR LF.
std::string indexFile(const std::vector<TopicEntry>& entries);

// Marker, headword and text lines of every entry, CR LF.
std::string dataFile(const std::vector<TopicEntry>& entries);

}  // namespace lumen::databuilder

/*
 * Turns Hitchcock's names CSV into the names file. parseCsv splits the text into records of
 * fields. bibleNamesFile then checks the header, cleans each name and meaning with toPlainCp1252
 * and collapseWhitespace, and writes one "name - meaning" line per record, ended by CR LF.
 */
#include "tools/databuilder/names.h"

#include "platform/textfile.h"
#include "platform/workdir.h"
#include "tools/databuilder/clean.h"

namespace lumen::databuilder {
namespace {

}  // namespace

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  // Set by any opening quote, comma or ordinary character. A line holding nothing gives no record,
  // while a line holding a lone comma gives two empty fields.
  bool any = false;  // the record has begun
  auto endRecord = [&] {
    if (any) {
      record.push_back(std::move(field));
      records.push_back(std::move(record));
    }
    record.clear();
    field.clear();
    any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c != '"') {
        field.push_back(c);
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
      any = true;
    } else if (c == '\n') {
      endRecord();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // the LF ends it
    } else {
      // This branch also keeps a CR that is not followed by LF as field text.
      field.push_back(c);
      any = true;
    }
  }
  // Flushes the last record when the text has no final line end. After a final LF it adds nothing,
  // because any is false.
  endRecord();
  return records;
}

bool bibleNamesFile(std::string_view csv, std::string& out, std::string& error, int& names) {
  auto records = parseCsv(csv);
  out.clear();
  names = 0;
  if (records.empty() || records[0].size() < 2 || records[0][0] != "Name" || records[0][1] != "Meaning") {
    error = "the first line is not the header \"Name,Meaning\"";
    return false;
  }
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    std::string name = r.empty() ? "" : collapseWhitespace(toPlainCp1252(r[0]));
    std::string meaning = r.size() < 2 ? "" : collapseWhitespace(toPlainCp1252(r[1]));
    if (name.empty() || meaning.empty()) {
      // Records are counted from 1 with the header as record 1, so the first name is "record 2".
      // out keeps the lines already written before the failure.
      error = "record " + std::to_string(i + 1) + " lacks a name or a meaning";
      return false;
    }
    out += name;
    out += " - ";
    out += meaning;
    out += platform::kCrLf;
    // names counts only the lines actually written, which excludes the header.
    ++names;
  }
  return true;
}

std::string wordDictionaryExample() {
  return platform::joinLines({
      "Abide - to stay, dwell or remain; to keep on in a state or a place.",
      "Covenant - a binding agreement between two parties, each with a part to keep.",
      "Firmament - the vault of the sky as it looks from the earth.",
      "Raiment - clothing; what a person wears.",
      "Wist - knew (an old past form of the verb to wit, to know).",
  });
}

bool userHasWordDictionary(const std::filesystem::path& programFolder) {
  return platform::entryExists(platform::resolveNoCase(programFolder, "DICTION.dat"));
}

}  // namespace lumen::databuilder

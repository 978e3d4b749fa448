/*
 * Does the search window's look-ups without any widgets. The chosen scope entry decides which
 * Strong's dictionary and window are used. The selected word is cleaned and keyed as a reader does
 * before the dictionary is read. Reference look-ups run with the readers' rules, minus one
 * Easton's renaming. After a reference look-up, a message is built only when Torrey's index lacks
 * the word.
 */
#include "search/searchlookup.h"

#include "readers/strongslookup.h"
#include "readers/testamentsearch.h"
#include "reference/strongsentry.h"
#include "reference/strongslookup.h"
#include "store/scripturesearch.h"

#include <algorithm>

namespace lumen::search {

StrongsTarget strongsTarget(std::string_view scopeEntry) {
  const store::SearchScope* scope = store::findScope(scopeEntry);
  // Only a scope found in the store with an Old testament picks Hebrew. The && keeps a null scope
  // from being read, so an unknown entry ends up with Greek.
  if (scope && scope->testament == data::Testament::Old) return {reference::kHebrewFile, "Form15"};
  return {reference::kGreekFile, "Form14"};
}

std::optional<StrongsTarget> lookUpStrongs(const platform::WorkDir& dir, std::string_view scopeEntry,
                                           std::string_view selection) {
  const StrongsTarget target = strongsTarget(scopeEntry);
  const auto key = readers::strongsKey(readers::cleanWord(selection, true));
  // An early return here means nothing is handed to lookUpEntry, so no file is written for a word
  // that gives no key.
  if (!key) return std::nullopt;
  // The target is returned whatever the entry look-up finds, so the caller opens the window even
  // for a number the dictionary lacks.
  reference::lookUpEntry(dir, {target.file, key->searchKey, key->stopLine, key->verbCode});
  return target;
}

reference::LookupRules searchLookupRules() {
  reference::LookupRules rules = reference::lookupRules(reference::LookupVariant::Reader);
  auto& renamed = rules.of(reference::ReferenceWork::Easton).renamed;
  // erase_if drops every pair whose source is "JESUS", duplicates included, and only from Easton's
  // list; the other works keep all their renamings.
  std::erase_if(renamed, [](const auto& pair) { return pair.first == "JESUS"; });
  return rules;
}

std::optional<std::string> lookupMessage(const reference::LookupResult& result) {
  using reference::ReferenceWork;
  using reference::WorkSearch;
  auto missing = [&](ReferenceWork work) {
    // Only NotFound counts as missing; any other search state of a work leaves its line empty.
    return result.works[std::size_t(work)] == WorkSearch::NotFound;
  };
  // Easton's and Nave's results never raise a message on their own; Torrey's missing word is the
  // only trigger, and only for a look-up that actually searched.
  if (result.outcome != reference::LookupResult::Outcome::Searched || !missing(ReferenceWork::Torrey))
    return std::nullopt;
  std::string text = missing(ReferenceWork::Easton) ? "Word not in Easton's dictionary!" : "";
  // The line feeds are added even when the lines are empty, so Torrey's line is always third. If
  // only Torrey's misses, the text is "\n\nWord not in Torry's Topics!".
  text += "\n";
  text += missing(ReferenceWork::Nave) ? "Word not in Nave's Topics!" : "";
  text += "\nWord not in Torry's Topics!";
  return text;
}

}  // namespace lumen::search

/*
 * Keeps violations in first-reported order, dropping exact repeats.
 */
#include "tools/content-check/ViolationList.h"

#include <utility>

void ViolationList::Add(std::string where, std::string what) {
  // Copied, not moved: the next line still needs both strings.
  if (!seen.emplace(where, what).second) return;
  items.push_back(Violation{std::move(where), std::move(what)});
}

std::string ViolationList::Line(const Violation& violation) { return violation.where + ": " + violation.what; }

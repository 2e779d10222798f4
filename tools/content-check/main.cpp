// content-check [assets folder]: checks the shipped configuration, language packs and asset
// catalog against the rules the game reads them by. Prints every violation and a summary line;
// exits 1 when there is any.
#include <exception>
#include <iostream>
#include <string>

#include "tools/content-check/Checker.h"
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "assets";
  try {
    ViolationList violations;
    const Content content = Content::Load(folder, violations);
    Checker(content).Run(violations);
    for (const ViolationList::Violation& violation : violations.Items())
      std::cout << ViolationList::Line(violation) << "\n";

    std::string scope = std::to_string(content.config ? content.config->cards.size() : 0) + " cards, " +
                        std::to_string(content.packs.size()) + " language packs, " +
                        std::to_string(content.catalog ? content.catalog->Size() : 0) + " catalog entries";
    if (violations.Empty()) {
      std::cout << "content-check: no violations in " << folder.string() << " (" << scope << ")\n";
      return 0;
    }
    std::cout << "content-check: " << violations.Size() << " violation" << (violations.Size() == 1 ? "" : "s") << " in "
              << folder.string() << " (" << scope << ")\n";
    return 1;
  } catch (const std::exception& e) {
    std::cout << "content-check: stopped by an unexpected error: " << e.what() << "\n";
    return 1;
  }
}

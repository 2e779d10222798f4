#pragma once
// What the checker found, one line per fault, in the order found. Each names the place (a
// record and field, a table entry, an asset key) and what is wrong with it.
#include <set>
#include <string>
#include <utility>
#include <vector>

class ViolationList {
 public:
  struct Violation {
    std::string where;
    std::string what;
  };

  // A line already reported (the same fault reached from two records) is kept once.
  void Add(std::string where, std::string what);

  const std::vector<Violation>& Items() const { return items; }
  std::size_t Size() const { return items.size(); }
  bool Empty() const { return items.empty(); }

  // "where: what", the form printed and the form tests look for.
  static std::string Line(const Violation& violation);

 private:
  std::vector<Violation> items;
  std::set<std::pair<std::string, std::string>> seen;
};

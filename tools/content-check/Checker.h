#pragma once
// Runs every rule family over the content and collects what they find.
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class Checker {
 public:
  explicit Checker(const Content& content) : content(content) {}

  void Run(ViolationList& out) const;

 private:
  const Content& content;
};

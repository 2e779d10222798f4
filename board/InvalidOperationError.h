#pragma once
// A broken invariant of the board (a stack link that would break the one-parent, one-child, no-
// cycle rules); the message says which. Not caught by the game: it marks a programming error.
#include <stdexcept>

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

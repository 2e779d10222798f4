#pragma once
// The command line of wrenfold-cloud:
//   wrenfold-cloud serve [--port P] [--host H] [--db FILE]
//   wrenfold-cloud add-code CODE gem AMOUNT [--db FILE]
//   wrenfold-cloud add-code CODE vip [--db FILE]
// The port and the database default to the settings cloudPort and cloudDatabase (an empty
// cloudDatabase means cloud.sqlite3 in the data folder); the host defaults to 127.0.0.1.
#include <iosfwd>
#include <string>
#include <vector>

class CloudCommand {
 public:
  static constexpr int kDefaultPort = 8642;

  // The program's exit status: 0 done, 1 refused (a bad argument, a code that exists), 2 the
  // database or the port could not be used. `serve` returns when SIGINT or SIGTERM arrives.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

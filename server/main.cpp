/*
 * Passes the arguments after the program's name to CloudCommand::Run and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "server/CloudCommand.h"

int main(int argc, char** argv) {
  return CloudCommand::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

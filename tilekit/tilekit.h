#pragma once
// The whole program behind main(): picks the command, parses its options, runs it and turns
// its failure into one line on `err`.

#include <ostream>
#include <string>
#include <vector>

namespace tilekit {

// `args` are the words after the program's name. Returns the exit status: 0 success, 1 a data
// error, 2 a usage error.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tilekit

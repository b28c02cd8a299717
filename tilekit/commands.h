#pragma once
// The commands, one per file. Each gets its parsed command line, writes its report to `out`
// and warnings to `err`, and returns the exit status; errors end it with a CommandError.

#include <ostream>

namespace tilekit {

class CommandLine;

int RunInfo(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunImport(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunMerge(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunRelayout(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunTilesBmp(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunMapBmp(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace tilekit

// Running the built `escape` runner (or any shell command) from a test: its output one line per
// entry and its exit status. The runner gets the source tree's content and, when given, a script
// file written for this one run.
#pragma once

#include <string>
#include <vector>

namespace support {

struct CommandRun {
  std::vector<std::string> lines;  // standard output (and error, for the runner), one per line
  int status = -1;                 // exit status, -1 when the command did not exit normally
};

// Runs a shell command line as it stands.
CommandRun runCommand(const std::string& command);

// Runs `escape ARGUMENTS --content <source>/content [--script FILE]` with the script's lines in a
// file of its own, standard error folded into the output.
CommandRun runEscape(const std::string& arguments, const std::vector<std::string>& script = {});

}  // namespace support

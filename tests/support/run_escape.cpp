// Running the built runner from tests: see run_escape.h.
#include "tests/support/run_escape.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace support {

CommandRun runCommand(const std::string& command) {
  CommandRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    line += buffer;
    if (line.back() != '\n') continue;  // a line longer than the buffer
    line.pop_back();
    run.lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) run.lines.push_back(std::move(line));
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

CommandRun runEscape(const std::string& arguments, const std::vector<std::string>& script) {
  std::string command =
      std::string(ESCAPE_BINARY) + " " + arguments + " --content " ESCAPE_SOURCE_DIR "/content";
  // Test cases run in parallel processes: each script gets a file of its own.
  std::string file;
  if (!script.empty()) {
    file = testing::TempDir() + "escape-script-XXXXXX";
    const int fd = ::mkstemp(file.data());
    if (fd < 0) return {};
    std::FILE* out = ::fdopen(fd, "w");
    for (const auto& line : script) std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
    command += " --script " + file;
  }
  CommandRun run = runCommand(command + " 2>&1");
  if (!file.empty()) std::remove(file.c_str());
  return run;
}

}  // namespace support

// The recording browser and the system browser, which starts the desktop's opener directly
// (no shell ever sees the address) and checks the address first.
#include "engine/browsers.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

// Decides which addresses may be opened and starts a launcher program for those, without waiting
// for it. An address passes a character check, then a scheme check, then a host check on what is
// left once path and user info are cut away. Process ids of started launchers are kept in a list
// that is swept on each open and on destruction.
extern char** environ;

namespace engine {

namespace {

bool isControlOrSpace(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and count as control characters
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' || byte == 0x7f;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The length test must come first, since std::equal reads prefix.size() characters from text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool allDigits(std::string_view text) {
  // True for empty text as well, so "host:" with no port number is accepted.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "host", "host:port", "[v6]" or "[v6]:port": true when the host part is not empty.
bool namesHost(std::string_view hostAndPort) {
  std::string_view afterHost;
  if (hostAndPort.starts_with('[')) {
    const auto close = hostAndPort.find(']');
    // A closing bracket at position 1 means "[]", an empty host.
    if (close == std::string_view::npos || close == 1) return false;
    afterHost = hostAndPort.substr(close + 1);
  } else {
    const auto colon = hostAndPort.find(':');
    if (colon == 0 || hostAndPort.empty()) return false;
    // Without a colon the position is npos, and substr would throw; the clamp yields an empty rest
    // instead. An IPv6 address without brackets fails below, because more than digits follows its
    // first colon.
    afterHost = hostAndPort.substr(std::min(colon, hostAndPort.size()));
  }
  return afterHost.empty() || (afterHost.starts_with(':') && allDigits(afterHost.substr(1)));
}

// The address as it can appear inside one log line: control characters become \xNN.
std::string printable(std::string_view address) {
  std::string out;
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7f) {
      // Room for the backslash, the x, two hex digits and the terminator: a newline becomes \x0a.
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
      out += escaped.data();
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool isOpenableWebAddress(std::string_view address) {
  if (std::any_of(address.begin(), address.end(), isControlOrSpace)) return false;
  static constexpr std::string_view kSchemes[] = {"http://", "https://"};
  for (const std::string_view scheme : kSchemes) {
    if (!startsWithIgnoringCase(address, scheme)) continue;
    const auto rest = address.substr(scheme.size());
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    const auto userInfoEnd = authority.rfind('@');
    return namesHost(userInfoEnd == std::string_view::npos ? authority
                                                           : authority.substr(userInfoEnd + 1));
  }
  return false;
}

void RecordingBrowser::open(std::string_view address) { addresses_.add(address); }

SystemBrowser::SystemBrowser(platform::Log& log, std::string launcher)
    : log_(log), launcher_(std::move(launcher)) {}

SystemBrowser::~SystemBrowser() { reapFinishedLaunchers(); }

void SystemBrowser::open(std::string_view address) {
  reapFinishedLaunchers();
  if (!isOpenableWebAddress(address)) {
    log_.line("BROWSER: refused to open '" + printable(address) +
              "': only http and https addresses are opened");
    return;
  }
  // The argument array needs a writable, null-terminated string, which a string_view does not
  // promise.
  std::string argument(address);
  char* argv[] = {launcher_.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int failure = posix_spawnp(&pid, launcher_.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so the message is made from the result and not
  // from errno.
  if (failure != 0) {
    log_.line("BROWSER: could not start '" + launcher_ + "' for '" + argument +
              "': " + std::strerror(failure));
    return;
  }
  launched_.push_back(pid);
}

// With WNOHANG, waitpid returns 0 for a launcher still running, which stays listed, and does not
// block. Asking by pid leaves the exit status of the program's other children alone.
void SystemBrowser::reapFinishedLaunchers() {
  // A pid that waitpid no longer knows (someone else collected it) is dropped as well.
  std::erase_if(launched_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine

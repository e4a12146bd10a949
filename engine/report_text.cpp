// Quoting outside input for reports.
#include "engine/report_text.h"

namespace engine {

std::string quotedForReport(std::string_view text) {
  constexpr std::size_t kMaxShown = 40;
  std::string shown = "'";
  for (char c : text.substr(0, kMaxShown)) shown += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > kMaxShown) shown += "...";
  return shown + "'";
}

}  // namespace engine

// Outside input quoted in a one-line report (a bad save, a runner error): short and printable, so
// that a megabyte of garbage or a control character never reaches the terminal whole.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// 'text' with any byte outside printable ASCII shown as '?' and anything past 40 bytes as "...".
std::string quotedForReport(std::string_view text);

}  // namespace engine

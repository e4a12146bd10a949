// The registry tables' shared lookups. A class that names a field or method twice is a programming
// error in its table and stops the program at once, before any scene can rely on either entry.
#include "platform/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

// The table is indexed by the kind's numeric value, so its twelve names must stay in the order of
// FieldKind's values, and a new kind needs its name at the matching place.
std::string_view fieldKindName(FieldKind kind) {
  static constexpr std::string_view kNames[] = {
      "integer",      "float",       "string",       "object",        "picture",      "sound",
      "integer list", "object list", "picture list", "image element", "sound player", "handle"};
  return kNames[static_cast<int>(kind)];
}

namespace {
[[noreturn]] void refuseDuplicate(const std::string& className, const std::string& name) {
  std::fprintf(stderr, "REGISTRY: class %s names '%s' twice\n", className.c_str(), name.c_str());
  std::abort();
}
}  // namespace

ClassInfo::ClassInfo(std::string name, Factory factory, std::vector<FieldInfo> fields,
                     std::vector<MethodInfo> methods)
    : name_(std::move(name)),
      factory_(factory),
      fields_(std::move(fields)),
      methods_(std::move(methods)) {
  // Compares each field with those before it and leaves fields_ in the table's order.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (fields_[i].name == fields_[j].name) refuseDuplicate(name_, fields_[i].name);
  // byName_ holds indexes into methods_, sorted by name, so methods_ keeps the table's order.
  // Methods named Stop, Go give byName_ {1, 0}.
  byName_.resize(methods_.size());
  for (std::size_t i = 0; i < methods_.size(); ++i) byName_[i] = static_cast<int>(i);
  std::sort(byName_.begin(), byName_.end(),
            [this](int a, int b) { return methods_[a].name < methods_[b].name; });
  // Sorting has put equal names side by side, so comparing neighbours finds every duplicate.
  for (std::size_t i = 1; i < byName_.size(); ++i)
    if (methods_[byName_[i]].name == methods_[byName_[i - 1]].name)
      refuseDuplicate(name_, methods_[byName_[i]].name);
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
  for (const FieldInfo& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// Binary search through byName_; returns the position in methods_, not in the sorted list, or -1.
int ClassInfo::methodIndex(std::string_view name) const {
  auto it = std::lower_bound(
      byName_.begin(), byName_.end(), name,
      [this](int i, std::string_view n) { return std::string_view(methods_[i].name) < n; });
  // lower_bound stops at the first name not less than the wanted one, which may be a different
  // name or the end.
  if (it == byName_.end() || methods_[*it].name != name) return -1;
  return *it;
}

}  // namespace platform

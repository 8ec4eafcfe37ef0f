#include "cgm/codes.h"

#include <array>

namespace vexo::cgm {
namespace {

/// From `firstId` on, consecutive ids of a class have consecutive codes.
struct Run {
  int32_t elementClass;
  int32_t firstId;
  Code firstCode;
};

constexpr auto kRuns = std::to_array<Run>({
    {0, 1, Code::BegMf},
    {1, 1, Code::MfVersion},
    {1, 13, Code::FontList},
    {2, 1, Code::ScaleMode},
    {3, 1, Code::VdcIntegerPrec},
    {4, 1, Code::Line},
    {4, 12, Code::Circle},
    {5, 1, Code::LineIndex},
    {5, 9, Code::TextIndex},
    {5, 21, Code::FillIndex},
    {5, 34, Code::ColrTable},
    {6, 1, Code::Escape},
    {7, 1, Code::Message},
});

constexpr ClassId classIdBySearch(Code code) {
  if (code == Code::EndMfDefaults) code = Code::BegMfDefaults;
  Run found{4, 1, Code::Line};
  for (const Run& run : kRuns) {
    if (found.firstCode < run.firstCode && run.firstCode <= code) found = run;
  }
  return {found.elementClass, found.firstId + (codeOf(code) - codeOf(found.firstCode))};
}

/// Every element is written with its class and id, so each code's are worked out once.
constexpr auto kClassIdOfCode = [] {
  std::array<ClassId, codeOf(Code::DomainRing) + 1> names{};
  for (size_t code = 0; code < names.size(); ++code) names[code] = classIdBySearch(static_cast<Code>(code));
  return names;
}();

}  // namespace

Code cgmbincode_(ClassId name) {
  const Run* found = &kRuns.back();
  for (const Run& run : kRuns) {
    if (run.elementClass == name.elementClass && (run.firstId == 1 || run.firstId <= name.id)) found = &run;
  }
  // Unsigned, because an element list read from a file can hold any id.
  return static_cast<Code>(static_cast<uint32_t>(found->firstCode) + static_cast<uint32_t>(name.id) -
                           static_cast<uint32_t>(found->firstId));
}

ClassId cgmoclassid_(Code code) {
  const auto slot = static_cast<uint32_t>(code);
  return slot < kClassIdOfCode.size() ? kClassIdOfCode[slot] : classIdBySearch(code);
}

}  // namespace vexo::cgm

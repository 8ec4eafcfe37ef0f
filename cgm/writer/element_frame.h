/// The steps that every element routine takes: check the element, then write it.
#pragma once

#include <initializer_list>

#include "cgm/checks.h"
#include "cgm/writer/output.h"

namespace vexo::cgm {

/// Checks the element's place in the metafile and the values that come before its first list.
Checker checkElement(const Element& element, Values values);

/// Whether the element may be written: it may unless checking is on and finds an error. `checkMore` is given the
/// checker for the rules that the catalogue does not hold.
template <typename CheckMore>
bool admit(Code code, Values values, CheckMore checkMore) {
  if (!cgmocheck_) return true;
  Checker checker = checkElement(*cgmkwd_(code), values);
  checkMore(checker);
  return !checker.failed();
}

inline bool admit(Code code, Values values) {
  return admit(code, values, [](Checker&) {});
}

/// Adds the values that come before the element's first list.
void putParameters(Code code, Values values);

/// Writes an element unchecked; `putList` adds whatever follows its values. A new precision applies only after it.
template <typename PutList>
void writeElement(Code code, Values values, PutList putList) {
  cgmobegin_(code);
  if (!values.empty()) putParameters(code, values);
  putList();
  cgmoend_(code);
  declare(cgmostate_, code, values);
}

inline void writeElement(Code code, Values values) {
  writeElement(code, values, [] {});
}

}  // namespace vexo::cgm

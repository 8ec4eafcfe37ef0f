/*
 * Tests an element against what the metafile has declared so far, and encodes the values that
 * precede its first list. Both routines pair values with the signature's parameters by position,
 * so there may be fewer values than parameters but never more.
 */
#include "cgm/writer/element_frame.h"

#include "cgm/writer/encoders.h"

namespace vexo::cgm {
namespace {

/// Whether METAFILE ELEMENT LIST has announced the element. The two sets count only as a list's sole entry.
bool cgmochecklist_(Code code) {
  const std::vector<Code>& list = cgmostate_.elementList;
  // Descriptor elements pass unlisted, since some, such as MfVersion in putDescriptor, are written
  // before the list itself.
  if (describesMetafile(code)) return true;
  // With several entries, or none, an element must be named outright.
  if (list.size() != 1) return std::ranges::find(list, code) != list.end();
  return soleEntryAdmits(list[0], code);
}

}  // namespace

Checker checkElement(const Element& element, Values values) {
  Checker checker(cgmostate_, element, cgmoerror_);
  const bool placementFirst = columnOf(element.code) == Column::PictureDescriptor;
  if (placementFirst) checker.placement();
  checker.require(cgmochecklist_(element.code), Message::CgmElementNotListed);
  if (!placementFirst) checker.placement();

  const auto parameters = element.signature.parameters();
  for (size_t i = 0; i < values.size(); ++i) checker.parameter(parameters[i], values[i]);
  checker.together(values);
  return checker;
}

void putParameters(Code code, Values values) {
  const auto parameters = cgmkwd_(code)->signature.parameters();
  for (size_t i = 0; i < values.size(); ++i) putParameter(code, parameters[i].kind, values[i]);
}

}  // namespace vexo::cgm

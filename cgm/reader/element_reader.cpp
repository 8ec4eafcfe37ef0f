#include "cgm/reader/element_reader.h"

#include <algorithm>

#include "cgm/reader/binary_input.h"
#include "cgm/reader/character_input.h"
#include "cgm/reader/input.h"
#include "cgm/reader/parameters.h"
#include "cgm/reader/replay.h"

namespace vexo::cgm::reader {
namespace {

/// Whether METAFILE ELEMENT LIST has announced the element.
bool cgmchecklist_(Code code) {
  const std::vector<Code>& list = cgmdescriptors_.elementList;
  if (list.size() == 1) return soleEntryAdmits(list[0], code);
  const auto admits = [code](Code entry) {
    if (entry == Code::DrawingSet) return inDrawingSet(code) && code != Code::AuxColr;
    return entry == Code::DrawingPlusControl ? code != Code::DomainRing : entry == code;
  };
  return describesMetafile(code) || std::ranges::any_of(list, admits);
}

void checkElement(Code code) {
  const Element* element = cgmkwd_(code);
  if (!element) cgmerror_(Message::CgmUnknownElement);
  if (cgmcontrol_.failed()) return;
  Checker checker(cgmdescriptors_, *element, cgmerror_);
  checker.placement();
  checker.require(cgmchecklist_(code), Message::CgmElementNotListed);
}

}  // namespace

void cgmreset_() {
  cgmdescriptors_ = defaultDescriptors(cgmencoding_.interpreter);
  resetBinaryInput();
  resetCharacterInput();
  resetColourAllocation();
}

Code cgmreadelement_() {
  cgmcontrol_.severity = Severity::None;
  cgmcontrol_.malformed = false;
  const Code code = cgmdescriptors_.binary() ? cgmbinelement_() : readOpcode();
  checkElement(code);
  if (cgmcontrol_.failed()) cgmskip_();
  return cgmcontrol_.severity == Severity::Fatal ? Code{} : code;
}

void cgminterpret_(Code code) {
  if (cgmcontrol_.failed()) return;
  if (const Element* element = cgmkwd_(code)) handleElement(*element);
  cgmskip_();
  if (!cgmcontrol_.failed()) replayElement(code);
}

void cgmskip_() {
  if (!cgmdescriptors_.binary()) skipCharacterParameters();
}

}  // namespace vexo::cgm::reader

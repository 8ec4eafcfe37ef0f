#include "cgm/reader/element_reader.h"

#include <algorithm>
#include <set>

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

/// The elements outside version 1 that this metafile has shown. A later version's metafile may hold hundreds of
/// one kind, as a font's properties or a line's caps, and one report for each kind tells enough.
std::set<Code> unknownKinds;

/// Whether an element that is not in version 1 is still framed as elements are in every version, so that it can be
/// passed over; any other is garbage, whose length cannot be trusted.
bool isFramed(Code code, int32_t binaryClass) {
  constexpr int32_t kLastClass = 9;
  constexpr int32_t kFirstColumn = 0x20, kLastColumn = 0x3F, kLastOpcodeRow = 16;
  if (cgmdescriptors_.binary()) return binaryClass <= kLastClass;
  const int32_t value = codeOf(code), column = value % 100;
  return value < 100 ? column >= kFirstColumn && column < 0x30
                     : column >= kFirstColumn && column <= kLastColumn && value / 100 <= kLastOpcodeRow;
}

void checkElement(Code code, int32_t binaryClass) {
  const Element* element = cgmkwd_(code);
  if (!element) {
    if (!isFramed(code, binaryClass)) cgmcontrol_.malformed = true;
    if (unknownKinds.insert(code).second || cgmcontrol_.malformed) {
      cgmerror_(Message::CgmUnknownElement);
    } else {
      cgmcontrol_.severity = Severity::Error;  // left out, as the first of its kind was
    }
  }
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
  unknownKinds.clear();
}

Code cgmreadelement_() {
  cgmcontrol_.severity = Severity::None;
  cgmcontrol_.malformed = false;
  const Code code = cgmdescriptors_.binary() ? cgmbinelement_() : readOpcode();
  checkElement(code, binaryElementClass());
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

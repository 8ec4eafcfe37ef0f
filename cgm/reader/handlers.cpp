/// Decodes any element by its signature in the catalogue.
#include "cgm/reader/binary_input.h"
#include "cgm/reader/character_input.h"
#include "cgm/reader/decoders.h"
#include "cgm/reader/input.h"
#include "cgm/reader/parameters.h"

namespace vexo::cgm::reader {
namespace {

Descriptors& declared = cgmdescriptors_;

/// `edgeFlag` describes what follows each point, if anything does.
void cgmgetpoints_(Checker& checker, int32_t limit, const Parameter* edgeFlag = nullptr) {
  PointList& list = cgmpoints_;
  VdcPoint point;
  // The count restarts here, so points of an earlier element are dropped even if this one has
  // none.
  for (list.count = 0; list.count < limit && moreNumbers();) {
    // Reached only if more numbers follow, so a list of exactly kMostPoints is accepted.
    if (list.count == kMostPoints) return checker.require(false, Message::CgmTooManyPoints);
    const VdcPoint written = getPoint();
    point = pointAfter(point, written);
    const int32_t flag = edgeFlag ? cgmgetenum_() : 0;
    if (cgmcontrol_.checking) {
      // The encoded value is tested for its precision and the resulting position for its place,
      // which differ where the list holds steps.
      checker.fits(written);
      checker.inside(point);
      if (edgeFlag) checker.parameter(*edgeFlag, flag);
    }
    // Stored before add(), which moves the count on.
    list.flags[static_cast<size_t>(list.count)] = EdgeFlag{flag};
    list.add({point.x.real, point.y.real});
  }
}

void getBinaryElementList() {
  // The announced count is not relied on alone: the loop also ends when the bytes run out.
  for (int32_t count = cgmgetint_(); count > 0 && moreNumbers(); --count) {
    const ClassId entry{cgmgetindex_(), cgmgetindex_()};
    // In the set class the id is itself the code of a set; other entries go through the usual
    // translation.
    declared.elementList.push_back(entry.elementClass == kSetClass ? Code{entry.id} : cgmbincode_(entry));
  }
}

/// The entries are opcodes inside a string; the two sets are the numbers 0 and 1.
void getCharacterElementList(Checker& checker) {
  const std::string_view text = cgmgetstring_();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto first = static_cast<uint8_t>(text[i]);
    Code code{first};
    if (first == kDataByte || first == kDataByte + 1) {
      // Maps the two data bytes to the codes 0 and 1.
      code = static_cast<Code>(first - kDataByte);
    } else if (first >= kFirstTwoByteOpcode) {
      // A two-byte opcode cut off by the end of the string is dropped.
      if (++i == text.size()) return;
      code = cgmcharcode_(first, static_cast<uint8_t>(text[i]));
    }
    // An unknown entry is reported but still added to the list.
    if (cgmcontrol_.checking) checker.require(cgmkwd_(code) != nullptr, Message::CgmElementListEntry);
    declared.elementList.push_back(code);
  }
}

/// Sorts values into cgmparams_.
struct ParameterStore {
  Code element;
  // The next free slot of each array. An integer followed by a point fills integers[0], reals[0]
  // and reals[1], so positions depend on the order in the signature.
  size_t integers = 0;
  size_t reals = 0;

  void operator()(int32_t value) { cgmparams_.integers[integers++] = value; }
  void operator()(float value) { cgmparams_.reals[reals++] = value; }
  void operator()(Vdc value) { (*this)(value.real); }
  void operator()(VdcPoint point) {
    (*this)(point.x);
    (*this)(point.y);
  }
  void operator()(const Size& size) { (*this)(declared.scaled(element) ? size.scaled : size.absolute.real); }
  void operator()(const Colour& colour) { cgmparams_.colour = colour; }
  void operator()(std::string_view text) { cgmparams_.text = text; }
  // These only declare something.
  void operator()(const Components&) {}
  void operator()(const RealPrecision&) {}
};

// Carries one element from its parameters to the shared state. The leading values collect in
// `values_`, where the list readers and the final checks can see them, while lists go straight to
// their own storage.
class Handler {
 public:
  explicit Handler(const Element& element) : element_(element), checker_(declared, element, cgmerror_) {}

  void run() {
    // The substitutions come before the name and have to be in force when decode() reads it.
    if (element_.code == Code::BegMf && !declared.binary()) readIgnoreList();
    if (element_.signature.repeats) return decodeRepeatedly();
    decode();
    // Leaving here keeps both the descriptors and cgmparams_ as they were, so a failed element
    // declares nothing. Lists are the exception, having been written during decoding.
    if (cgmcontrol_.givenUp() || !acceptable() || cgmcontrol_.failed()) return;
    declare(declared, element_.code, values());
    ParameterStore store{element_.code};
    // The store is passed as an lvalue, so its slot counters carry over from one value to the
    // next.
    for (const Value& value : values()) std::visit(store, value);
  }

 private:
  Values values() const { return {values_.data(), count_}; }

  void decode() {
    // Each round of a repeated element starts over, so `values_` holds just the latest one.
    count_ = 0;
    for (const Parameter& parameter : element_.signature.parameters()) {
      if (cgmcontrol_.givenUp()) return;
      // A list takes no slot in `values_`. It sees what was decoded before it, which is how a cell
      // list finds its columns, rows and precision.
      if (decodeList(parameter.kind)) continue;
      const Value& value = values_[count_++] = getParameter(element_.code, parameter.kind);
      // The reader can use more precisions than the writer: see acceptable().
      if (cgmcontrol_.checking && parameter.check != Check::Precision) checker_.parameter(parameter, value);
    }
  }

  bool decodeList(Kind kind) {
    switch (kind) {
      case Kind::Points:
        // Only a count can tell the points of a binary GDP from the record that follows them.
        cgmgetpoints_(checker_, element_.code == Code::Gdp && declared.binary() ? cgmgetint_() : kLargestInteger);
        return true;
      case Kind::Cells: cgmgetcolrlist_(element_.code, values(), checker_); return true;
      case Kind::Colours: getColourTable(values()); return true;
      case Kind::ElementList:
        // A new list replaces the previous one instead of adding to it.
        declared.elementList.clear();
        declared.binary() ? getBinaryElementList() : getCharacterElementList(checker_);
        return true;
      default: return false;
    }
  }

  void decodeRepeatedly() {
    const Parameter& last = element_.signature.parameters().back();
    // The last parameter of the signature describes the edge flag after each point.
    if (element_.code == Code::PolygonSet) return cgmgetpoints_(checker_, kLargestInteger, &last);
    int64_t entries = 0;
    // Numbers alone would end a list of strings at its first delimiter, so strings need the wider
    // test.
    for (; last.kind == Kind::String ? cgmmoreparams_() : moreNumbers(); ++entries) decode();
    if (element_.code == Code::FontList) declared.fontCount = saturate(entries);
    if (element_.code == Code::CharSetList) declared.characterSetCount = saturate(entries);
  }

  /// Checks the element as a whole. What would make later elements unreadable is refused even while checking is off.
  bool acceptable() {
    if (count_ == 0) return true;
    if (const Parameter& first = element_.signature.parameters().front(); first.check == Check::Precision) {
      const auto bits = std::get<int32_t>(values_[0]);
      // Later numbers are read with this width, and cgmbinint_ requires 1 to 32. An unusable one
      // therefore never reaches declare().
      const bool usable = bits >= 1 && bits <= kWidestPrecision;
      checker_.require(usable, first.finding);
      return usable;
    }
    if (element_.code == Code::VdcExt) {
      const auto a = std::get<VdcPoint>(values_[0]), b = std::get<VdcPoint>(values_[1]);
      // The corners may come in either order, but (0, 0) and (100, 0) leave no height. An error
      // reported here stops run() through failed(), although the function returns true.
      const bool hasArea = a.x.real != b.x.real && a.y.real != b.y.real;
      if (!cgmcontrol_.failed()) checker_.require(hasArea, Message::CgmEmptyRectangle);
    } else if (cgmcontrol_.checking && element_.code != Code::ClipRect) {  // an empty one hides everything
      checker_.together(values());
    }
    return true;
  }

  const Element& element_;
  Checker checker_;
  std::array<Value, Signature::kMaxParameters> values_;
  size_t count_ = 0;
};

}  // namespace

void handleElement(const Element& element) {
  // Lets a binary element be decoded from its start even if it has been read before. Character
  // parameters are consumed as they are read, so there is nothing to go back to.
  if (declared.binary()) rewindElement();
  Handler(element).run();
}

}  // namespace vexo::cgm::reader

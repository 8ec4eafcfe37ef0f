#include "cgm/writer/attributes.h"

#include "cgm/writer/element_frame.h"

namespace vexo::cgm {
namespace {

/// The primitives that use an attribute, as bits. No marker is ever written, so nothing uses its attributes.
enum Users : uint32_t { kMarkers = 0, kLines = 1, kFills = 2, kText = 4 };

using AttributeValues = std::array<Value, 4>;

struct Attribute {
  Code code;
  uint32_t users;
  AttributeValues initial;
  /// A reader derives the default from the VDC extent, so even the initial value must be written once it is set.
  bool defaultFollowsExtent = false;
};

constexpr Colour kForeground{1};  // its direct form is filled in from the colour value extent
constexpr Size kHairline{1, {0.001f, 32}};
constexpr Vdc kZero{}, kUnit{1, 1};

/// In the order in which they are written.
constexpr auto kAttributes = std::to_array<Attribute>({
    {Code::LineIndex, kLines, {1}},
    {Code::FillIndex, kFills, {1}},
    {Code::LineType, kLines | kFills, {1}},
    {Code::LineWidth, kLines | kFills, {kHairline}, true},
    {Code::LineColr, kLines, {kForeground}},
    {Code::MarkerIndex, kMarkers, {1}},
    {Code::MarkerType, kMarkers, {3}},
    {Code::MarkerSize, kMarkers, {Size{1, {0.01f, 327}}}, true},
    {Code::MarkerColr, kMarkers, {kForeground}},
    {Code::TextIndex, kText, {1}},
    {Code::TextFontIndex, kText, {1}},
    {Code::TextPrec, kText, {0}},
    {Code::CharExpan, kText, {1.0f}},
    {Code::CharSpace, kText, {0.0f}},
    {Code::TextColr, kText, {kForeground}},
    {Code::CharHeight, kText, {Vdc{0, 327}}, true},
    {Code::CharOri, kText, {kZero, kUnit, kUnit, kZero}},
    {Code::TextPath, kText, {0}},
    {Code::TextAlign, kText, {0, 0, 1.0f, 1.0f}},
    {Code::CharSetIndex, kText, {1}},
    {Code::AltCharSetIndex, kText, {1}},
    {Code::IntStyle, kFills, {0}},
    {Code::FillColr, kFills, {kForeground}},
    {Code::HatchIndex, kFills, {1}},
    {Code::PatIndex, kFills, {1}},
    {Code::EdgeIndex, kFills, {1}},
    {Code::EdgeType, kFills, {1}},
    {Code::EdgeWidth, kFills, {kHairline}, true},
    {Code::EdgeColr, kFills, {kForeground}},
    {Code::EdgeVis, kFills, {0}},
    {Code::FillRefPt, kFills, {VdcPoint{}}, true},
    {Code::PatSize, kFills, {kZero, kZero, kZero, kZero}, true},
});

/// Bit n stands for row n of the table.
using AttributeSet = uint32_t;
static_assert(kAttributes.size() <= 8 * sizeof(AttributeSet));

constexpr Code kFirstAttribute = Code::LineIndex, kLastAttribute = Code::PatSize;
constexpr size_t slotOf(Code code) { return static_cast<size_t>(codeOf(code) - codeOf(kFirstAttribute)); }

/// The row of each attribute's code, found once rather than by a search for each announcement.
constexpr auto kRowOfCode = [] {
  std::array<uint8_t, slotOf(kLastAttribute) + 1> rows{};
  for (size_t row = 0; row < kAttributes.size(); ++row) rows[slotOf(kAttributes[row].code)] = static_cast<uint8_t>(row);
  return rows;
}();

consteval AttributeSet usedBy(Users user) {
  AttributeSet set = 0;
  for (size_t row = 0; row < kAttributes.size(); ++row) set |= kAttributes[row].users & user ? 1U << row : 0;
  return set;
}

struct PendingAttributes {
  std::array<AttributeValues, kAttributes.size()> values{};
  AttributeSet changed = 0;      ///< since they were last written
  AttributeSet everChanged = 0;  ///< in this metafile
};
PendingAttributes cgmoattrs_;

/// Each parameter of an attribute keeps the alternative of its initial value, and that says how two values compare;
/// the catalogue need not be asked on every announcement.
bool same(Code code, const Value& a, const Value& b) {
  const Descriptors& d = cgmostate_;
  if (const auto* x = std::get_if<int32_t>(&a)) return *x == std::get<int32_t>(b);
  if (const auto* x = std::get_if<float>(&a)) return cgmorealeq_(d, *x, std::get<float>(b));
  if (const auto* x = std::get_if<Vdc>(&a)) return cgmovdceq_(d, *x, std::get<Vdc>(b));
  if (const auto* x = std::get_if<Colour>(&a)) return cgmocolreq_(d, *x, std::get<Colour>(b));
  if (const auto* p = std::get_if<VdcPoint>(&a)) {
    const VdcPoint& q = std::get<VdcPoint>(b);
    return cgmovdceq_(d, p->x, q.x) && cgmovdceq_(d, p->y, q.y);
  }
  const Size &p = std::get<Size>(a), &q = std::get<Size>(b);
  return d.scaled(code) ? cgmorealeq_(d, p.scaled, q.scaled) : cgmovdceq_(d, p.absolute, q.absolute);
}

bool differs(Code code, Values values, const AttributeValues& pending) {
  return !std::ranges::equal(values, std::span(pending).first(values.size()),
                             [code](const Value& a, const Value& b) { return same(code, a, b); });
}

/// Of a size, only the form that its specification mode selects is replaced.
void record(Code code, Values values, AttributeValues& pending) {
  Size* size = std::get_if<Size>(&pending[0]);
  if (size == nullptr) {
    std::ranges::copy(values, pending.begin());
  } else if (cgmostate_.scaled(code)) {
    size->scaled = std::get<Size>(values[0]).scaled;
  } else {
    size->absolute = std::get<Size>(values[0]).absolute;
  }
}

void flush(AttributeSet group) {
  for (AttributeSet due = cgmoattrs_.changed & group; due != 0; due &= due - 1) {
    const auto row = static_cast<size_t>(std::countr_zero(due));
    const Code code = kAttributes[row].code;
    writeElement(code, std::span(cgmoattrs_.values[row]).first(cgmkwd_(code)->signature.count));
  }
  cgmoattrs_.changed &= ~group;
}

void setValues(Code code, Values values) {
  if (!admit(code, values)) return;
  const size_t row = kRowOfCode[slotOf(code)];
  const AttributeSet bit = 1U << row;
  const bool unknownToReader = kAttributes[row].defaultFollowsExtent && !(cgmoattrs_.everChanged & bit);
  if (!unknownToReader && !differs(code, values, cgmoattrs_.values[row])) return;
  record(code, values, cgmoattrs_.values[row]);
  cgmoattrs_.changed |= bit;
  cgmoattrs_.everChanged |= bit;
}

}  // namespace

void setAttribute(Code code, std::initializer_list<Value> values) { setValues(code, values); }

void withOrientation(VdcPoint up, VdcPoint base, const std::function<void()>& write) {
  const size_t row = kRowOfCode[slotOf(Code::CharOri)];
  const AttributeValues announced = cgmoattrs_.values[row];
  const Value vectors[] = {up.x, up.y, base.x, base.y};
  setValues(Code::CharOri, vectors);
  write();
  const Values due = std::span(announced).first(4);
  if (!differs(Code::CharOri, due, cgmoattrs_.values[row])) return;
  record(Code::CharOri, due, cgmoattrs_.values[row]);
  cgmoattrs_.changed |= 1U << row;
}

void setAttributes(std::span<const Code> codes, const Value& value) {
  for (const Code code : codes) setValues(code, {&value, 1});
}

void cgmoflushline_() { flush(usedBy(kLines)); }
void cgmoflushfill_() { flush(usedBy(kFills)); }
void cgmoflushtext_() { flush(usedBy(kText)); }

void resetAttributes() {
  cgmoattrs_ = {};
  for (size_t row = 0; row < kAttributes.size(); ++row) {
    cgmoattrs_.values[row] = kAttributes[row].initial;
    if (auto* colour = std::get_if<Colour>(&cgmoattrs_.values[row][0])) colour->direct = cgmostate_.colourMaximum;
  }
}

void cgmopicstart_() { cgmoattrs_.changed = cgmoattrs_.everChanged; }

}  // namespace vexo::cgm

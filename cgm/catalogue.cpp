#include "cgm/catalogue.h"

#include <limits>

namespace vexo::cgm {
namespace {

constexpr Placement only(std::initializer_list<State> states, Message otherwise) {
  Placement placement{0, otherwise, otherwise};
  for (const State state : states) placement.states |= Placement::bit(state);
  return placement;
}

using enum State;

constexpr Placement kFirst = only({NoMetafile}, Message::CgmMetafileAlreadyOpen);
constexpr Placement kInMetafile =
    only({Descriptor, PictureDescriptor, PictureBody, PictureClosed, Defaults}, Message::CgmNeedsMetafile);
constexpr Placement kDescriptor = only({Descriptor}, Message::CgmNeedsDescriptor);
constexpr Placement kInDefaults = only({Defaults}, Message::CgmNeedsDefaults);
constexpr Placement kBetweenPictures = only({Descriptor, PictureClosed}, Message::CgmNeedsPictureClosed);
constexpr Placement kPictureDescriptor = only({PictureDescriptor, Defaults}, Message::CgmNeedsPictureDescriptor);
constexpr Placement kBeforeBody = only({PictureDescriptor}, Message::CgmNeedsPictureDescriptor);
constexpr Placement kInPicture = only({PictureDescriptor, PictureBody}, Message::CgmNeedsPicture);
constexpr Placement kPrimitive = only({PictureBody}, Message::CgmNeedsPictureBody);
constexpr Placement kAttribute = only({PictureBody, Defaults}, Message::CgmNeedsPictureBody);
constexpr Placement kInText = only({OpenText}, Message::CgmNeedsOpenText);
constexpr Placement kTextAttribute = only({PictureBody, OpenText, Defaults}, Message::CgmNeedsBodyOrText);
constexpr Placement kTextControl{kAttribute.states, Message::CgmNeedsBodyOrText, Message::CgmNeedsPictureBody};
constexpr Placement kAnywhere{~0U};

/// An enumeration from 0 to `last`.
constexpr Parameter choice(int32_t last, Message finding) {
  return {Kind::Enumeration, Check::Range, finding, 0, last};
}
constexpr Parameter flag(Message finding) { return choice(1, finding); }

/// Negative values are private to a producer, and pass.
constexpr Parameter atMost(Kind kind, int32_t last, Message finding) {
  return {kind, Check::Range, finding, std::numeric_limits<int32_t>::min(), last};
}
constexpr Parameter precision(Message finding) { return {Kind::Integer, Check::Precision, finding}; }
constexpr Parameter realPrecision(Message finding) { return {Kind::RealPrecision, Check::RealPrecision, finding}; }
constexpr Parameter tableIndex(Message finding) { return {Kind::Index, Check::TableIndex, finding}; }
constexpr Parameter colour(Message finding) { return {Kind::Colour, Check::Colour, finding}; }
constexpr Parameter size(Message finding) { return {Kind::Size, Check::Size, finding}; }

constexpr Parameter kInteger{Kind::Integer};
constexpr Parameter kCount{Kind::Integer, Check::Integer};
constexpr Parameter kString{Kind::String, Check::Length};
constexpr Parameter kVdc{Kind::Vdc, Check::Fits};
constexpr Parameter kRadius{Kind::Vdc, Check::Radius};
constexpr Parameter kCorner{Kind::Point, Check::Fits};
constexpr Parameter kPoint{Kind::Point, Check::Inside};
constexpr Parameter kPoints{Kind::Points};
constexpr Parameter kFinalFlag = flag(Message::CgmFinalFlag);
constexpr Parameter kCloseType = flag(Message::CgmEdgeFlag);

constexpr Signature repeated(Signature signature) {
  signature.repeats = true;
  return signature;
}

// clang-format off
constexpr auto cgmkeywords_ = std::to_array<Element>({
    {1, Code::BegMf, "BEGMF", kFirst, {kString}},
    {2, Code::EndMf, "ENDMF", kBetweenPictures, {}},
    {3, Code::BegPic, "BEGPIC", kBetweenPictures, {kString}},
    {4, Code::BegPicBody, "BEGPICBODY", kBeforeBody, {}},
    {5, Code::EndPic, "ENDPIC", kInPicture, {}},
    {6, Code::MfVersion, "MFVERSION", kDescriptor, {kInteger}},
    {7, Code::MfDesc, "MFDESC", kDescriptor, {kString}},
    {8, Code::VdcType, "VDCTYPE", kDescriptor, {flag(Message::CgmVdcType)}},
    {9, Code::IntegerPrec, "INTEGERPREC", kDescriptor, {precision(Message::CgmIntegerPrecision)}},
    {10, Code::RealPrec, "REALPREC", kDescriptor, {realPrecision(Message::CgmRealPrecision)}},
    {11, Code::IndexPrec, "INDEXPREC", kDescriptor, {precision(Message::CgmIndexPrecision)}},
    {12, Code::ColrPrec, "COLRPREC", kDescriptor, {precision(Message::CgmColourPrecision)}},
    {13, Code::ColrIndexPrec, "COLRINDEXPREC", kDescriptor, {precision(Message::CgmColourIndexPrecision)}},
    {14, Code::MaxColrIndex, "MAXCOLRINDEX", kDescriptor, {{Kind::ColourIndex, Check::MaxColourIndex, Message::CgmMaxColourIndex}}},
    {15, Code::ColrValueExt, "COLRVALUEEXT", kDescriptor, {{Kind::DirectColour}, {Kind::DirectColour}}},
    {16, Code::MfElemList, "MFELEMLIST", kDescriptor, {{Kind::ElementList}}},
    {17, Code::BegMfDefaults, "BEGMFDEFAULTS", kDescriptor, {}},
    {18, Code::EndMfDefaults, "ENDMFDEFAULTS", kInDefaults, {}},
    {19, Code::FontList, "FONTLIST", kDescriptor, repeated({kString})},
    {20, Code::CharSetList, "CHARSETLIST", kDescriptor, repeated({choice(4, Message::CgmCharacterSetType), kString})},
    {21, Code::CharCoding, "CHARCODING", kDescriptor, {atMost(Kind::Enumeration, 3, Message::CgmCharacterCoding)}},
    {22, Code::ScaleMode, "SCALEMODE", kPictureDescriptor, {flag(Message::CgmScalingMode), {Kind::ScaleFactor}}},
    {23, Code::ColrMode, "COLRMODE", kPictureDescriptor, {flag(Message::CgmColourMode)}},
    {24, Code::LineWidthMode, "LINEWIDTHMODE", kPictureDescriptor, {flag(Message::CgmLineWidthMode)}},
    {25, Code::MarkerSizeMode, "MARKERSIZEMODE", kPictureDescriptor, {flag(Message::CgmMarkerSizeMode)}},
    {26, Code::EdgeWidthMode, "EDGEWIDTHMODE", kPictureDescriptor, {flag(Message::CgmEdgeModeOrScale)}},
    {27, Code::VdcExt, "VDCEXT", kPictureDescriptor, {kCorner, kCorner}},
    {28, Code::BackColr, "BACKCOLR", kPictureDescriptor, {{Kind::DirectColour, Check::Colour, Message::CgmBackgroundColour}}},
    {29, Code::VdcIntegerPrec, "VDCINTEGERPREC", kAttribute, {precision(Message::CgmVdcIntegerPrecision)}},
    {30, Code::VdcRealPrec, "VDCREALPREC", kAttribute, {realPrecision(Message::CgmVdcRealPrecision)}},
    {31, Code::AuxColr, "AUXCOLR", kTextControl, {colour(Message::CgmAuxiliaryColour)}},
    {32, Code::Transparency, "TRANSPARENCY", kTextControl, {flag(Message::CgmTransparency)}},
    {33, Code::ClipRect, "CLIPRECT", kAttribute, {kPoint, kPoint}},
    {34, Code::Clip, "CLIP", kAttribute, {flag(Message::CgmClipIndicator)}},
    {35, Code::Line, "LINE", kPrimitive, {kPoints}},
    {36, Code::DisjtLine, "DISJTLINE", kPrimitive, {kPoints}},
    {37, Code::Marker, "MARKER", kPrimitive, {kPoints}},
    {38, Code::Text, "TEXT", kPrimitive, {kPoint, kFinalFlag, kString}},
    {39, Code::RestrText, "RESTRTEXT", kPrimitive, {kVdc, kVdc, kPoint, kFinalFlag, kString}},
    {40, Code::ApndText, "APNDTEXT", kInText, {kFinalFlag, kString}},
    {41, Code::Polygon, "POLYGON", kPrimitive, {kPoints}},
    {42, Code::PolygonSet, "POLYGONSET", kPrimitive, repeated({kPoint, choice(3, Message::CgmEdgeFlag)})},
    {43, Code::CellArray, "CELLARRAY", kPrimitive, {kPoint, kPoint, kPoint, kCount, kCount, kInteger, {Kind::Cells}}},
    {44, Code::Gdp, "GDP", kPrimitive, {kCount, kPoints, kString}},
    {45, Code::Rect, "RECT", kPrimitive, {kPoint, kPoint}},
    {46, Code::Circle, "CIRCLE", kPrimitive, {kPoint, kRadius}},
    {47, Code::Arc3Pt, "ARC3PT", kPrimitive, {kPoint, kPoint, kPoint}},
    {48, Code::Arc3PtClose, "ARC3PTCLOSE", kPrimitive, {kPoint, kPoint, kPoint, kCloseType}},
    {49, Code::ArcCtr, "ARCCTR", kPrimitive, {kPoint, kVdc, kVdc, kVdc, kVdc, kRadius}},
    {50, Code::ArcCtrClose, "ARCCTRCLOSE", kPrimitive, {kPoint, kVdc, kVdc, kVdc, kVdc, kRadius, kCloseType}},
    {51, Code::Ellipse, "ELLIPSE", kPrimitive, {kPoint, kPoint, kPoint}},
    {52, Code::EllipArc, "ELLIPARC", kPrimitive, {kPoint, kPoint, kPoint, kVdc, kVdc, kVdc, kVdc}},
    {53, Code::EllipArcClose, "ELLIPARCCLOSE", kPrimitive, {kPoint, kPoint, kPoint, kVdc, kVdc, kVdc, kVdc, kCloseType}},
    {54, Code::LineIndex, "LINEINDEX", kAttribute, {tableIndex(Message::CgmLineIndex)}},
    {55, Code::LineType, "LINETYPE", kAttribute, {atMost(Kind::Index, 5, Message::CgmLineType)}},
    {56, Code::LineWidth, "LINEWIDTH", kAttribute, {size(Message::CgmLineWidth)}},
    {57, Code::LineColr, "LINECOLR", kAttribute, {colour(Message::CgmLineColour)}},
    {58, Code::MarkerIndex, "MARKERINDEX", kAttribute, {tableIndex(Message::CgmMarkerIndex)}},
    {59, Code::MarkerType, "MARKERTYPE", kAttribute, {atMost(Kind::Index, 5, Message::CgmMarkerType)}},
    {60, Code::MarkerSize, "MARKERSIZE", kAttribute, {size(Message::CgmMarkerSize)}},
    {61, Code::MarkerColr, "MARKERCOLR", kAttribute, {colour(Message::CgmMarkerColour)}},
    {62, Code::TextIndex, "TEXTINDEX", kTextAttribute, {tableIndex(Message::CgmTextIndex)}},
    {63, Code::TextFontIndex, "TEXTFONTINDEX", kTextAttribute, {tableIndex(Message::CgmFontIndex)}},
    {64, Code::TextPrec, "TEXTPREC", kTextAttribute, {choice(2, Message::CgmTextPrecision)}},
    {65, Code::CharExpan, "CHAREXPAN", kTextAttribute, {{Kind::Real, Check::Real, Message::CgmExpansion}}},
    {66, Code::CharSpace, "CHARSPACE", kTextAttribute, {{Kind::Real, Check::SignedReal, Message::CgmSpacing}}},
    {67, Code::TextColr, "TEXTCOLR", kTextAttribute, {colour(Message::CgmTextOrFillColour)}},
    {68, Code::CharHeight, "CHARHEIGHT", kTextAttribute, {{Kind::Vdc, Check::Positive}}},
    {69, Code::CharOri, "CHARORI", kAttribute, {kVdc, kVdc, kVdc, kVdc}},
    {70, Code::TextPath, "TEXTPATH", kAttribute, {choice(3, Message::CgmTextPath)}},
    {71, Code::TextAlign, "TEXTALIGN", kAttribute, {{Kind::Enumeration}, {Kind::Enumeration}, {Kind::Real}, {Kind::Real}}},
    {72, Code::CharSetIndex, "CHARSETINDEX", kTextAttribute, {tableIndex(Message::CgmCharacterSetIndex)}},
    {73, Code::AltCharSetIndex, "ALTCHARSETINDEX", kTextAttribute, {tableIndex(Message::CgmAlternateSetIndex)}},
    {74, Code::FillIndex, "FILLINDEX", kAttribute, {tableIndex(Message::CgmFillIndex)}},
    {75, Code::IntStyle, "INTSTYLE", kAttribute, {atMost(Kind::Enumeration, 4, Message::CgmInteriorStyle)}},
    {76, Code::FillColr, "FILLCOLR", kAttribute, {colour(Message::CgmTextOrFillColour)}},
    {77, Code::HatchIndex, "HATCHINDEX", kAttribute, {atMost(Kind::Index, 6, Message::CgmHatchIndex)}},
    {78, Code::PatIndex, "PATINDEX", kAttribute, {tableIndex(Message::CgmPatternIndex)}},
    {79, Code::EdgeIndex, "EDGEINDEX", kAttribute, {tableIndex(Message::CgmEdgeIndex)}},
    {80, Code::EdgeType, "EDGETYPE", kAttribute, {atMost(Kind::Index, 5, Message::CgmEdgeType)}},
    {81, Code::EdgeWidth, "EDGEWIDTH", kAttribute, {size(Message::CgmEdgeWidth)}},
    {82, Code::EdgeColr, "EDGECOLR", kAttribute, {colour(Message::CgmEdgeColour)}},
    {83, Code::EdgeVis, "EDGEVIS", kAttribute, {flag(Message::CgmEdgeFlag)}},
    {84, Code::FillRefPt, "FILLREFPT", kAttribute, {kPoint}},
    {85, Code::PatTable, "PATTABLE", kAttribute, {{Kind::Index}, kInteger, kInteger, kInteger, {Kind::Cells}}},
    {86, Code::PatSize, "PATSIZE", kAttribute, {kVdc, kVdc, kVdc, kVdc}},
    {87, Code::ColrTable, "COLRTABLE", kAttribute, {{Kind::ColourIndex}, {Kind::Colours}}},
    {88, Code::Asf, "ASF", kAttribute, repeated({{Kind::Enumeration}, flag(Message::CgmAspectFlag)})},
    {89, Code::Escape, "ESCAPE", kAnywhere, {kInteger, kString}},
    {90, Code::Message, "MESSAGE", kInMetafile, {flag(Message::CgmActionFlag), kString}},
    {91, Code::ApplData, "APPLDATA", kInMetafile, {kInteger, kString}},
    {0, Code::DomainRing, "", kAnywhere, {}},
    {0, Code::DrawingSet, "", kPrimitive, {}},
    {0, Code::DrawingPlusControl, "", kPrimitive, {}},
});
// clang-format on

/// For each code, 1 + its position in the table, or 0.
constexpr auto kRowOfCode = [] {
  std::array<uint8_t, static_cast<size_t>(Code::DomainRing) + 1> rows{};
  uint8_t row = 0;
  for (const Element& element : cgmkeywords_) rows[static_cast<size_t>(element.code)] = ++row;
  return rows;
}();

}  // namespace

std::span<const Element> elements() { return std::span(cgmkeywords_).first(kElementCount); }

const Element* cgmkwd_(Code code) {
  const auto slot = static_cast<uint32_t>(code);
  if (slot >= kRowOfCode.size() || kRowOfCode[slot] == 0) return nullptr;
  return &cgmkeywords_[kRowOfCode[slot] - 1U];
}

bool inDrawingSet(Code code) {
  const auto within = [code](Code first, Code last) { return first <= code && code <= last; };
  return !(within(Code::IntegerPrec, Code::ColrValueExt) || within(Code::BegMfDefaults, Code::CharCoding) ||
           code == Code::ScaleMode || within(Code::LineWidthMode, Code::EdgeWidthMode) ||
           within(Code::VdcIntegerPrec, Code::VdcRealPrec) || within(Code::CharSetIndex, Code::AltCharSetIndex) ||
           code == Code::DomainRing);
}

bool soleEntryAdmits(Code entry, Code code) {
  return entry == Code::DrawingSet ? inDrawingSet(code) : entry != Code::DrawingPlusControl || code != Code::DomainRing;
}

}  // namespace vexo::cgm

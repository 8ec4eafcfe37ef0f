/// The numbers by which the writer and the interpreter name elements and states.
#pragma once

#include <cstdint>

#include "kernel/geometry/numeric.h"

namespace vexo::cgm {

/// 100 x column + last byte of the element's opcode in the character encoding; the binary encoding
/// uses the same codes. A code read from a file may be any number.
enum class Code : int32_t {
  DrawingSet = 0,          ///< an entry of an element list, not an element
  DrawingPlusControl = 1,  ///< likewise
  BegMf = 132,
  EndMf = 133,
  BegPic = 134,
  BegPicBody = 135,
  EndPic = 136,
  MfVersion = 232,
  MfDesc = 233,
  VdcType = 234,
  IntegerPrec = 235,
  RealPrec = 236,
  IndexPrec = 237,
  ColrPrec = 238,
  ColrIndexPrec = 239,
  MaxColrIndex = 240,
  ColrValueExt = 241,
  MfElemList = 242,
  BegMfDefaults = 243,
  EndMfDefaults = 244,
  FontList = 245,
  CharSetList = 246,
  CharCoding = 247,
  ScaleMode = 332,
  ColrMode = 333,
  LineWidthMode = 334,
  MarkerSizeMode = 335,
  EdgeWidthMode = 336,
  VdcExt = 337,
  BackColr = 338,
  VdcIntegerPrec = 432,
  VdcRealPrec = 433,
  AuxColr = 434,
  Transparency = 435,
  ClipRect = 436,
  Clip = 437,
  Line = 32,
  DisjtLine = 33,
  Marker = 34,
  Text = 35,
  RestrText = 36,
  ApndText = 37,
  Polygon = 38,
  PolygonSet = 39,
  CellArray = 40,
  Gdp = 41,
  Rect = 42,
  Circle = 532,
  Arc3Pt = 533,
  Arc3PtClose = 534,
  ArcCtr = 535,
  ArcCtrClose = 536,
  Ellipse = 537,
  EllipArc = 538,
  EllipArcClose = 539,
  LineIndex = 632,
  LineType = 633,
  LineWidth = 634,
  LineColr = 635,
  MarkerIndex = 636,
  MarkerType = 637,
  MarkerSize = 638,
  MarkerColr = 639,
  TextIndex = 648,
  TextFontIndex = 649,
  TextPrec = 650,
  CharExpan = 651,
  CharSpace = 652,
  TextColr = 653,
  CharHeight = 654,
  CharOri = 655,
  TextPath = 656,
  TextAlign = 657,
  CharSetIndex = 658,
  AltCharSetIndex = 659,
  FillIndex = 732,
  IntStyle = 733,
  FillColr = 734,
  HatchIndex = 735,
  PatIndex = 736,
  EdgeIndex = 737,
  EdgeType = 738,
  EdgeWidth = 739,
  EdgeColr = 740,
  EdgeVis = 741,
  FillRefPt = 742,
  PatTable = 743,
  PatSize = 744,
  ColrTable = 748,
  Asf = 749,
  Escape = 832,
  Message = 833,
  ApplData = 834,
  DomainRing = 848,  ///< legal in a file, but has no keyword and no effect
};

/// The columns of the opcode table.
enum class Column : int32_t {
  Primitive,
  Delimiter,
  MetafileDescriptor,
  PictureDescriptor,
  Control,
  Conic,
  LineAndTextAttribute,
  FillAttribute,
  External,
};

constexpr Column columnOf(Code code) { return static_cast<Column>(codeOf(code) / 100); }

constexpr bool describesMetafile(Code code) {
  return columnOf(code) == Column::Delimiter || columnOf(code) == Column::MetafileDescriptor;
}

/// Where a metafile has got to.
enum class State : int32_t {
  NoMetafile = 1,
  Descriptor,
  PictureDescriptor,
  PictureBody,
  PictureClosed,
  OpenText,  ///< after a text whose final flag was 0
  Defaults,  ///< inside METAFILE DEFAULTS REPLACEMENT
};

/// How an element is named in the binary encoding.
struct ClassId {
  int32_t elementClass;
  int32_t id;
};

/// The code of a two-byte opcode; that of a one-byte opcode is the byte.
constexpr Code cgmcharcode_(int32_t first, int32_t second) { return static_cast<Code>(100 * (first - 0x2F) + second); }

/// Any pair gives a code, which need not be an element's.
Code cgmbincode_(ClassId name);

/// The inverse of cgmbincode_. ENDMFDEFAULTS has no binary form and gives that of BEGMFDEFAULTS.
ClassId cgmoclassid_(Code code);

}  // namespace vexo::cgm

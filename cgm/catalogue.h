/// The catalogue of CGM version 1: each element's keyword, where it may stand and what it carries.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "cgm/codes.h"
#include "kernel/frame/message_numbers.h"

namespace vexo::cgm {

/// How a parameter is encoded, with the alternative of `Value` that holds it.
enum class Kind : uint8_t {
  Integer,        ///< int32_t
  Enumeration,    ///< int32_t
  Index,          ///< int32_t
  ColourIndex,    ///< int32_t
  Real,           ///< float
  ScaleFactor,    ///< float; in the binary encoding floating point, whatever the real precision
  Vdc,            ///< Vdc
  Point,          ///< VdcPoint
  Size,           ///< Size
  DirectColour,   ///< Components
  Colour,         ///< Colour
  RealPrecision,  ///< RealPrecision
  String,         ///< std::string_view
  // Lists have no `Value`, and always come last but for the points of a GDP.
  Points,       ///< in the character encoding each but the first is an increment
  Cells,        ///< a representation mode, then the colours of a cell array or pattern
  Colours,      ///< the direct colours of COLOUR TABLE
  ElementList,  ///< the entries of METAFILE ELEMENT LIST
};

/// The rule that `Checker` applies to a parameter.
enum class Check : uint8_t {
  None,
  // These report the parameter's `finding`.
  Range,           ///< from `low` to `high`
  Precision,       ///< a number of bits that the encoding can use
  RealPrecision,   ///< a form of real that the encoding has
  MaxColourIndex,  ///< within the colour index precision
  TableIndex,      ///< from 1 to the size of the table that it indexes
  Real,            ///< within the real precision, and not negative
  SignedReal,      ///< within the real precision
  Size,            ///< positive and within the precision of its specification mode
  Colour,          ///< within the colour value extent or the maximum colour index
  // These have messages of their own.
  Integer,   ///< within the integer precision
  Fits,      ///< within the VDC precision
  Inside,    ///< within the VDC extent, and Fits
  Positive,  ///< a VDC above zero
  Radius,    ///< Fits and Positive
  Length,    ///< at most kMaxString characters
};

struct Parameter {
  Kind kind = Kind::Integer;
  Check check = Check::None;
  Message finding{};
  int32_t low = 0;
  int32_t high = 0;
};

/// An element's parameters in the order in which they are encoded.
struct Signature {
  static constexpr size_t kMaxParameters = 8;

  constexpr Signature() = default;
  constexpr Signature(std::initializer_list<Parameter> list) {
    for (const Parameter& parameter : list) slots[count++] = parameter;
  }
  constexpr std::span<const Parameter> parameters() const { return {slots.data(), count}; }

  std::array<Parameter, kMaxParameters> slots{};
  size_t count = 0;
  bool repeats = false;  ///< the parameters come again and again until the element ends
};

/// The states in which an element may stand.
struct Placement {
  static constexpr uint32_t bit(State state) { return 1U << codeOf(state); }

  /// What is wrong with the element in this state, if anything.
  constexpr std::optional<Message> objection(State state) const {
    if (states & bit(state)) return std::nullopt;
    return state == State::OpenText ? inOpenText : elsewhere;
  }

  uint32_t states = 0;
  Message elsewhere{};
  Message inOpenText{};
};

struct Element {
  int32_t number;  ///< 1 to kElementCount; 0 for the three legal codes that name no element
  Code code;
  std::string_view keyword;  ///< of the clear-text encoding
  Placement placement;
  Signature signature;
};

constexpr size_t kElementCount = 91;
constexpr size_t kMaxString = 255;

/// Every element, in the order of their numbers.
std::span<const Element> elements();

/// The entry of a legal code; null for any other number.
const Element* cgmkwd_(Code code);

/// Whether an element list whose only entry is the drawing set admits the element.
bool inDrawingSet(Code code);

/// Whether an element list of one entry admits the element. An entry that names no set admits all.
bool soleEntryAdmits(Code entry, Code code);

}  // namespace vexo::cgm

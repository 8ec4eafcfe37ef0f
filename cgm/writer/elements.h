/// The elements that are written at once. Each is checked first while cgmocheck_ is on, and left out on an error.
#pragma once

#include <initializer_list>

#include "cgm/codes.h"
#include "cgm/values.h"
#include "cgm/writer/colour_lists.h"

namespace vexo::cgm {

/// Opens the output (see openOutput) and gives the writer the defaults of the nominated encoding.
void cgmofile_(int32_t unit, std::string_view deviceName);

/// Any descriptor or control element that has no list, or BEGPICBODY or ENDPIC; `values` follow its signature.
void putElement(Code code, std::initializer_list<Value> values = {});

/// In the character encoding, the second of each pair of characters in `substitutions` is the stand-in of a byte
/// that is not to be written as itself.
void cgmobegmf_(std::string_view substitutions, std::string_view name);
void cgmoendmf_();
void cgmobegpic_(std::string_view name);

/// A sole entry names a set of elements.
void cgmomfelemlist_(std::span<const Code> list);

/// Whatever `putDefaults` writes becomes METAFILE DEFAULTS REPLACEMENT. The attributes it sets are deferred as usual.
void cgmomfdefaults_(void (*putDefaults)());

void cgmopattable_(int32_t index, const ColourList& cells);

/// The list holds direct colours; the binary encoding has only the plain mode.
void cgmocolrtable_(int32_t firstIndex, const ColourList& colours);

/// ASPECT SOURCE FLAGS; `types` and `values` have `count` entries.
void cgmoasf_(int32_t count, const int32_t* types, const int32_t* values);

// Primitives. Each writes the pending attributes that it uses first.

void cgmoline_(std::span<const VdcPoint> points);
void cgmopolygon_(std::span<const VdcPoint> points);
void cgmopolygonset_(std::span<const VdcPoint> points, std::span<const EdgeFlag> flags);
void cgmorect_(VdcPoint first, VdcPoint second);

/// Anticlockwise between two directions from the centre.
void cgmoarcctr_(VdcPoint centre, VdcPoint start, VdcPoint end, Vdc radius);
/// From `start` through `middle` to `end`, which gives the arc its direction.
void cgmoarc3pt_(VdcPoint start, VdcPoint middle, VdcPoint end);

/// A final flag of 0 leaves the text open for APPEND TEXT.
void cgmotext_(VdcPoint position, int32_t finalFlag, std::string_view text);
void cgmoapndtext_(int32_t finalFlag, std::string_view text);

void cgmoappldata_(int32_t identifier, std::string_view data);

/// The first row runs from corner `p` to `r`; `q` is opposite `p`.
void cgmocellarray_(VdcPoint p, VdcPoint q, VdcPoint r, const ColourList& cells);

}  // namespace vexo::cgm

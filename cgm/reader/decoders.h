/// Takes parameters from the element being read, in the encoding and with the precisions of cgmdescriptors_.
#pragma once

#include "cgm/catalogue.h"
#include "cgm/values.h"

namespace vexo::cgm::reader {

/// The widest integer, index or colour component, in bits.
inline constexpr int32_t kWidestPrecision = 32;

/// Any parameter that is not a list.
Value getParameter(Code element, Kind kind);

int32_t cgmgetint_();
int32_t cgmgetenum_();
int32_t cgmgetindex_();

/// In the binary encoding a number of `bits` bits; the top one of 32 ends up as the sign.
int32_t getUnsigned(int32_t bits);
Components cgmgetdirectcolr_(int32_t bits);

VdcPoint getPoint();

/// The point of a list that follows `previous`; `written` is how the list encodes it.
VdcPoint pointAfter(VdcPoint previous, VdcPoint written);

/// Good until the next string is read. One that is too long is an error.
std::string_view cgmgetstring_();

/// Whether a list of numbers goes on. None does once the element has been given up.
bool moreNumbers();

/// Likewise, for a list that holds strings.
bool cgmmoreparams_();

}  // namespace vexo::cgm::reader

/// Takes a metafile element by element: each is read and checked, then interpreted or skipped.
#pragma once

#include "cgm/codes.h"

namespace vexo::cgm::reader {

/// Readies the reader for a new metafile in the interpreter's encoding.
void cgmreset_();

/// Reads the next element and checks that it is known, in place and announced. Gives 0 after a fatal error.
Code cgmreadelement_();

/// Decodes the element just read as one of this code and replays it, unless it has failed or fails now.
void cgminterpret_(Code code);

/// Discards what is left of the element just read.
void cgmskip_();

}  // namespace vexo::cgm::reader

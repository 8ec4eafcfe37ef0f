/// The binary encoding: an element is read whole, and its parameters are then taken from it in turn.
#pragma once

#include <string>

#include "cgm/codes.h"

namespace vexo::cgm::reader {

void resetBinaryInput();

/// Reads the next element, from the file or from the defaults replacement that is being interpreted.
Code cgmbinelement_();

/// The class in the header of the element just read, which may be one of no version.
int32_t binaryElementClass();

/// Goes back to the element's first parameter.
void rewindElement();

/// Whether any of the element's bytes are left. Beyond them, every byte reads as 0.
bool bytesLeft();

/// Moves on to an even offset.
void cgmbinalign_();

/// Integers take whole bytes, at least one; `bits` is 1 to 32.
int32_t cgmbinint_(int32_t bits);
uint32_t binaryUnsigned(int32_t bits);

double cgmbinreal_(bool fixedPoint, bool wide);

/// Appends the next string to `text`.
void cgmbinstring_(std::string& text);

}  // namespace vexo::cgm::reader

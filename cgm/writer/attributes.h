/// Attributes are announced far more often than they change, so each is only recorded here, and is written just
/// before the next primitive that uses it.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "cgm/codes.h"
#include "cgm/values.h"

namespace vexo::cgm {

/// Checks and records any attribute from LINEINDEX to PATSIZE but PATTABLE; `values` follow its signature.
void setAttribute(Code code, std::initializer_list<Value> values);

/// The same for attributes of one value each, which they all take.
void setAttributes(std::span<const Code> codes, const Value& value);

/// Writes what `write` writes with CHARACTER ORIENTATION set to `up` and `base`, and then makes the orientation that
/// was announced before due again for the next text.
void withOrientation(VdcPoint up, VdcPoint base, const std::function<void()>& write);

/// Each writes the changed attributes that its kind of primitive uses.
void cgmoflushline_();
void cgmoflushfill_();
void cgmoflushtext_();

/// Gives every attribute its default, for a new metafile.
void resetAttributes();

/// Readers forget attributes at BEGIN PICTURE, so whatever has been set is due again.
void cgmopicstart_();

}  // namespace vexo::cgm

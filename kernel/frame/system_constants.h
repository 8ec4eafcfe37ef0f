/// The machine constants and unit numbers, by the item numbers under which programs enquire them.
#pragma once

#include <cstdint>

namespace vexo {

/// Integer item 1 to 33; any other is 0.
int32_t vfsinq_(int32_t item);

/// 1 the most negative real, 2 the largest, 3 the smallest positive, 4 the relative tolerance; any other is 0.
float vfsrnq_(int32_t item);

/// 1 the directory separator; any other is a blank.
char vfscnq_(int32_t item);

}  // namespace vexo

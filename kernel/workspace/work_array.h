/// The heap work array, which the C interface owns, and the table of the buffers placed in it.
/// Words are numbered from 1, as programs know them, and hold an integer or a real.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "vexo_fortran.h"

namespace vexo {

// The accessors check nothing: a word must lie in a buffer of the caller's.
inline float workspacegetreal_(int32_t word) { return vexowork.reals[word]; }
inline void workspaceputreal_(float value, int32_t word) { vexowork.reals[word] = value; }
inline int32_t workspacegetint_(int32_t word) { return std::bit_cast<int32_t>(vexowork.reals[word]); }
inline void workspaceputint_(int32_t value, int32_t word) { vexowork.reals[word] = std::bit_cast<float>(value); }

/// A run of words, for block copies. It is valid until the program next grows the array.
inline std::span<float> workspaceWords(int32_t first, int32_t count) {
  return {vexowork.reals + first, static_cast<size_t>(count)};
}

/// A place in the workspace, and the slot of the buffer table that holds it.
struct WorkBlock {
  int32_t slot = 0;    ///< 2 to 10; 0 for no block
  int32_t start = 0;   ///< first word
  int32_t length = 0;  ///< words

  explicit operator bool() const { return slot != 0; }
  bool operator==(const WorkBlock&) const = default;
};

struct WorkBuffers {
  int32_t first = 0;  ///< first word of the workspace; 0 while there is none
  int32_t last = 0;
  std::array<WorkBlock, 9> blocks{};  ///< slots 2 to 10
};
inline WorkBuffers workbuffers_;

/// The first gap that holds `length` words, or the largest gap for 0, without taking it. Gives no
/// block, and reports nothing, when there is no such gap or no free slot.
WorkBlock workspacefindblock_(int32_t length);

/// Takes a block that was just found; its length may have been reduced.
void workspaceaddblock_(const WorkBlock& block);

/// Finds and takes a block.
WorkBlock allocateWorkBlock(int32_t length);

/// Releases a block and zeroes the slot number. A slot below 1 is ignored.
void workspacefreeblock_(int32_t& slot);

/// Resizes a block in place (0: as far as it can grow) and returns its length, which is the old
/// one when there is no room.
int32_t workspaceresizeblock_(int32_t slot, int32_t length);

/// The block in a slot; no block for a free slot.
WorkBlock workBlockInSlot(int32_t slot);

bool workBuffersExist();

/// Sets the limits, or reports error 149 when they would leave a buffer outside.
void workspacesetlimits_(int32_t first, int32_t last);

/// For the opening of the library: no buffers, and the whole work array, if any, as the workspace.
void resetWorkspace();

/// Makes the work array `words` long, keeping what it holds; false, with the array as it was, when there is no memory.
bool growWorkArray(int32_t words);

/// Frees the work array, and leaves no workspace.
void freeWorkArray();

}  // namespace vexo

/// Finds the nearest table colour for millions of pixels, while the table stays as it is.
#pragma once

#include <cstdint>
#include <vector>

namespace vexo {

/// Gives the answers of nearestcolour_. The colour cube is cut into cells, and each cell remembers the few entries
/// that can be nearest to anything in it.
class NearestColours {
 public:
  /// Takes a copy of the colours 0 to `highest`.
  explicit NearestColours(int32_t highest);

  int32_t indexFor(int32_t colour);

 private:
  struct Entry {
    int32_t colour = 0;
    int32_t index = 0;
  };
  using Entries = std::vector<Entry>;

  Entries candidatesAround(int32_t colour) const;

  Entries distinct_;            ///< each colour under its lowest index
  std::vector<Entries> cells_;  ///< empty until first used
};

}  // namespace vexo

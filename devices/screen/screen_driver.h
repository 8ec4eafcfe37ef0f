/// What the three window drivers have in common: titles, text operands, gathered fills and the end of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/device/driver.h"
#include "kernel/geometry/polygon_set.h"
#include "kernel/state/colour_state.h"
#include "platform/screen/types.h"

namespace vexo {

/// The environment variable of this name or, when that is blank, the key of VEXO.CON; cut to `length`, then trimmed.
std::string screenSetting(const std::string& name, size_t length);

/// At InitialiseDevice: the program's title, else the setting of this name, else the library's banner.
std::string windowTitle(const std::string& name);

/// The text of Characters, StringCharacters or StringLength, cut to what the operands can hold.
std::string_view characterOperand();

/// Polygons laid end to end, each closed by repeating its first vertex. One that is kept stops allocating.
template <class Vertex>
struct GatheredPolygons {
  std::vector<Vertex> vertices;
  std::vector<int32_t> counts;

  /// Takes the polygons of two vertices or more, each vertex through `map`.
  template <class Point, class Map>
  void gather(const BasicPolygonSet<Point>& polygons, Map map) {
    vertices.clear();
    counts.clear();
    for (const auto polygon : polygons) {
      if (polygon.vertices.size() < 2) continue;
      for (const Point vertex : polygon.vertices) vertices.push_back(map(vertex));
      vertices.push_back(map(polygon.vertices.front()));
      counts.push_back(static_cast<int32_t>(polygon.vertices.size()) + 1);
    }
  }

  screen::Outlines<Vertex> outlines() const { return {vertices, counts}; }
};

/// The nearest bytes to the intensities, and back.
screen::Colour screenColourOf(Rgb colour);
Rgb intensitiesOf(screen::Colour colour);

/// The tail of InitialiseDevice: the operands become those of HardCharacterSize for the default size.
void askForDefaultCharacterSize();

/// Whether the device of this driver is the nominated one; a resize callback concerns no other.
bool isNominated(DriverEntry driver);

/// Whether a resize callback can divide by this resolution or pixel size.
bool isUsableScale(float scale);

/// For the resize callbacks: forgets the viewport and starts a new drawing, without clearing the window.
void restartResizedPicture();

/// For the resize callbacks, once they have scaled the device's pen and the characters by `scale`: a current line that
/// had the device's pen takes the new one, and a width that the program set is scaled alike.
void adoptResizedPen(float scale);

}  // namespace vexo

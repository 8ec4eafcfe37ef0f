/// The off-screen picture that OpenGL draws on, and keeping it in step with a canvas.
///
/// Plane drawing goes to the canvas and spatial drawing to OpenGL; pixels cross only when the kind of drawing changes.
/// Both window devices therefore draw the plane alike, and the window is repainted without OpenGL.
#pragma once

#include "platform/screen/canvas.h"

namespace vexo::screen {

/// Makes the module's context current, creating it once. False when the display has no OpenGL that will do.
bool useGlContext();

class GlTarget {
 public:
  /// The context must be current for as long as the target is used.
  void open(int32_t colourDepth);
  void close();

  /// Before OpenGL draws: brings in what was drawn on the canvas.
  void takeOver(Canvas& canvas, float initialDepth);
  /// Before the canvas is used: copies back what OpenGL drew.
  void handBack(Canvas& canvas);
  bool isAhead() const { return ahead_; }

  /// The picture starts afresh, from the canvas and with no depths.
  void restart();
  /// Whatever is drawn next in this area is in front.
  void clearDepth(const Area& area, float initialDepth);

 private:
  void allocate(Size size);
  void upload(const Canvas& canvas, const Area& area) const;

  uint32_t framebuffer_ = 0;
  uint32_t colours_ = 0;
  uint32_t depths_ = 0;
  int32_t colourFormat_ = 0;
  Size size_;
  bool ahead_ = false;
  bool fresh_ = true;
};

}  // namespace vexo::screen

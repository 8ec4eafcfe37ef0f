/// Drawing a program on a device and judging the pixels of one path against another: what the replay tests and the
/// random judges share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/image.h"
#include "vexo.h"

namespace vexo::test {

using Draw = std::function<void()>;

/// Everything that the command prints. It must succeed.
std::string run(const std::string& command);

/// Draws on a newly nominated device and closes it, so that its file is complete.
void drawOn(void (*nominate)(), const std::string& name, const Draw& draw);

Image png(const std::string& name, const Draw& draw);

/// The chord tolerance that a device takes by default on paper of this size, in its millimetres: where two devices
/// must chord alike, the other is given PNG's.
float defaultArcTolerance(void (*nominate)(), VPoint2D paper);

/// The pages of a PostScript file as Ghostscript sees them, at a resolution in pixels an inch.
std::vector<Image> postscriptPages(const std::string& name, int resolution, const std::string& options = "-dNOEPS");

/// The pages of a drawing on 210 mm square paper, as Ghostscript sees them.
std::vector<Image> eps(const std::string& name, const Draw& draw);

void replayDrawing(const std::string& name, int mapMode = 0, int paperMode = 0);
void replayPicture(const std::string& name);

/// Element by element; encoding 1 is the character one, 2 the binary one; map option 1 at true size, 2 fitted into the
/// window, 3 under the transformation. Returns the pictures.
int interpretMetafile(const std::string& name, int encoding, int mapOption = 1);

/// The four metafile devices, with the encoding that reads each: 1 character, 2 binary.
struct MetafileDevice {
  const char* name;
  void (*nominate)();
  int encoding;
};
inline constexpr MetafileDevice kMetafileDevices[] = {
    {"CGMBI", vCgmbi, 2}, {"CGMBR", vCgmbr, 2}, {"CGMCHI", vCgmchi, 1}, {"CGMCHR", vCgmchr, 1}};

/// Pixel columns and rows, from the top left.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

/// Pixels where a colour may be found further away.
struct Leeway {
  PixelBox box;
  int reach = 0;
  /// An area whose edge may move by the reach, and cover what lies beside it or leave it bare: a pixel also matches
  /// when the colour that the other image has there lies that near in its own.
  bool edgesMove = false;
  /// A hairline piece shorter than a pixel, which a reader may leave out: a pixel also matches when its colour forms
  /// a speck of at most 2 x 2 pixels in its own image, with no more of it within two pixels.
  bool specksMayVanish = false;
  /// Colours that match anywhere in the box, each channel within a level: the cells of an array finer than the
  /// pixels, of which each reader shows its own choice.
  std::vector<int32_t> colours;
  /// Strokes that may move by the reach, and so leave bare a pixel that other strokes surround, or cover a gap: a
  /// white pixel also matches when the colour that the other image has there lies that near in its own. Unlike
  /// `edgesMove`, a stroke that is missing or moved further is still found by its own pixels.
  bool baresMove = false;
  /// A wide line of butt-ended pieces, which may miss a pixel across it where two pieces meet: a pixel also matches
  /// where either image is bare with ink on either side, at most two pixels off.
  bool holesMayShow = false;
};

/// The pixels of `a` whose colour `b` has nowhere within `reach` pixels, and the reverse: the file keeps points on a
/// grid, so edges may come back one pixel away. Images of different sizes differ in all their pixels and one more.
int unmatchedPixels(const Image& a, const Image& b, int reach = 1, const std::vector<Leeway>& leeways = {});

/// The same pixels marked: red where only `a` has its colour, blue where only `b` has, the rest of `a` faded.
Image differenceImage(const Image& a, const Image& b, int reach = 1, const std::vector<Leeway>& leeways = {});

int inked(const Image& image);

}  // namespace vexo::test

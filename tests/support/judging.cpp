/*
 * Runs drawings through the library's devices, brings their files back as pixels, and judges two
 * pictures against each other. drawOn opens and closes a device around a callback, and the PNG and
 * PostScript helpers load what it leaves behind. The replay functions instead feed an existing
 * file to whatever device is open. Both the count and the marked picture come from eachUnmatched,
 * so they agree on what a mismatch is.
 */
#include "tests/support/judging.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "tests/support/files.h"

namespace vexo::test {

namespace fs = std::filesystem;

// Each run overwrites command.log, so the output is read back at once. A failure is recorded with
// EXPECT_EQ, which lets the test go on, and the output is returned all the same.
std::string run(const std::string& command) {
  const int status = std::system((command + " > command.log 2>&1").c_str());
  const std::string output = readFile("command.log");
  EXPECT_EQ(status, 0) << command << '\n' << output;
  return output;
}

void drawOn(void (*nominate)(), const std::string& name, const Draw& draw) {
  vSetWorkspaceLimit(20000);
  nominate();
  vSetDeviceFilename(name.c_str(), 0);
  draw();
  vCloseVexo();
}

Image png(const std::string& name, const Draw& draw) {
  drawOn(vPng, name, draw);
  return loadImage(name);
}

float defaultArcTolerance(void (*nominate)(), VPoint2D paper) {
  float tolerance = 0;
  // The query has to happen between nomination and closing, and after the paper is set, so it runs
  // as the drawing itself and hands its result out through the captured reference.
  drawOn(nominate, "tolerance.out", [&] {
    vSetDrawingLimits(&paper, 0);
    int mode = 0, increment = 0;
    vEnqArcState(&mode, &increment, &tolerance);
  });
  return tolerance;
}

std::vector<Image> postscriptPages(const std::string& name, int resolution, const std::string& options) {
  // Clears the pages of an earlier run, up to the first number that does not exist. Otherwise a
  // two-page file drawn after a three-page one would seem to have three pages.
  for (int page = 1; fs::remove(name + "-" + std::to_string(page) + ".ppm"); ++page) {
  }
  run("gs -q -dBATCH -dNOPAUSE " + options + " -sDEVICE=ppmraw -r" + std::to_string(resolution) + " -o " + name +
      "-%d.ppm " + name);
  std::vector<Image> pages;
  // The condition also builds the next name: with two pages loaded it looks for number 3, and the
  // first one missing ends the loop.
  for (std::string page; fs::exists(page = name + "-" + std::to_string(pages.size() + 1) + ".ppm");) {
    pages.push_back(loadImage(page));
  }
  return pages;
}

std::vector<Image> eps(const std::string& name, const Draw& draw) {
  // The lambda captures nothing, so it converts to the plain function pointer that drawOn takes.
  drawOn([] { vEps(4, 0, 0, 210, 210, 200, 200); }, name, draw);
  return postscriptPages(name, 40);
}

void replayDrawing(const std::string& name, int mapMode, int paperMode) {
  const VStream file = vFopen(name.c_str(), "r");
  vGetDrawing(file, -1, mapMode, paperMode);
  vGetend();
  vFclose(file);
}

void replayPicture(const std::string& name) {
  const VStream file = vFopen(name.c_str(), "r");
  vGetPicture(file, -1);
  vGetend();
  vFclose(file);
}

int interpretMetafile(const std::string& name, int encoding, int mapOption) {
  constexpr int kBeginPicture = 134, kEndMetafile = 133;
  const VStream file = vFopen(name.c_str(), "r");
  vOpenCGMFile(encoding, file, mapOption, 1);
  int pictures = 0;
  // Stops when no element is left or at the end of the metafile, which is not passed on for
  // interpretation. A picture is counted at its beginning, before that element is interpreted.
  for (int code = 0; vGetCGMElement(&code) != 0 && code != kEndMetafile;) {
    pictures += code == kBeginPicture;
    vInterpretCGMElement(code);
  }
  vCloseCGMFile();
  vFclose(file);
  return pictures;
}

namespace {

/// Calls `unmatched(x, y, fromA)` for each pixel of one image whose colour the other lacks within reach.
template <class Unmatched>
void eachUnmatched(const Image& a, const Image& b, int reach, const std::vector<Leeway>& leeways, Unmatched unmatched) {
  // The search square is cut off at the image's borders, so pixels on the edge have fewer
  // neighbours to match.
  const auto near = [](const Image& image, int x, int y, int r, int32_t colour) {
    for (int v = std::max(y - r, 0); v <= std::min(y + r, image.height - 1); ++v) {
      for (int u = std::max(x - r, 0); u <= std::min(x + r, image.width - 1); ++u)
        if (image.at(u, v) == colour) return true;
    }
    return false;
  };
  // The box starts as the pixel itself and grows over equal pixels up to two away. Three in a row
  // give right - left = 2, which is too long for a speck.
  const auto speck = [](const Image& image, int x, int y, int32_t colour) {
    constexpr int kReach = 2;
    PixelBox box = {x, y, x, y};
    for (int v = std::max(y - kReach, 0); v <= std::min(y + kReach, image.height - 1); ++v) {
      for (int u = std::max(x - kReach, 0); u <= std::min(x + kReach, image.width - 1); ++u) {
        if (image.at(u, v) != colour) continue;
        box = {std::min(box.left, u), std::min(box.top, v), std::max(box.right, u), std::max(box.bottom, v)};
      }
    }
    return box.right - box.left < 2 && box.bottom - box.top < 2;
  };
  // A bare pixel between ink on either side, at most two pixels off, across or along the rows or a diagonal: where two
  // pieces of a wide line meet, they may miss a pixel or two across the line, which may open to the line's edge.
  const auto gap = [](const Image& image, int x, int y) {
    if (image.at(x, y) != kWhitePixel) return false;
    const auto inked = [&](int u, int v) {
      return u >= 0 && v >= 0 && u < image.width && v < image.height && image.at(u, v) != kWhitePixel;
    };
    // The ink must lie on both sides along the same direction. A gap two pixels wide still passes,
    // since each of its pixels has ink one step off one way and two steps off the other; beyond
    // the image nothing counts as ink.
    for (const auto& [du, dv] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
      const bool ahead = inked(x + du, y + dv) || inked(x + 2 * du, y + 2 * dv);
      const bool behind = inked(x - du, y - dv) || inked(x - 2 * du, y - 2 * dv);
      if (ahead && behind) return true;
    }
    return false;
  };
  // Compares channel by channel: 0x804020 is among the colours if 0x814020 is listed, but not if
  // only 0x824020 is.
  const auto among = [](int32_t colour, const std::vector<int32_t>& colours) {
    return std::ranges::any_of(colours, [colour](int32_t other) {
      return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
        return std::abs((colour >> shift & 255) - (other >> shift & 255)) <= 1;
      });
    });
  };
  const auto oneWay = [&](const Image& from, const Image& to, bool fromA) {
    for (int y = 0; y < from.height; ++y) {
      for (int x = 0; x < from.width; ++x) {
        int r = reach;
        bool edgesMove = false, specks = false, listed = false, holes = false;
        // Overlapping boxes add up: the largest reach wins and every permission holds, so with
        // reach 1 and boxes of 2 and 3 the pixel is searched for within 3, even under a permission
        // that came from the box of 2.
        for (const Leeway& leeway : leeways) {
          if (!leeway.box.contains(x, y)) continue;
          r = std::max(r, leeway.reach);
          edgesMove |= leeway.edgesMove || (leeway.baresMove && from.at(x, y) == kWhitePixel);
          specks |= leeway.specksMayVanish;
          holes |= leeway.holesMayShow;
          listed |= among(from.at(x, y), leeway.colours);
        }
        // `to` is read at the same x and y, so both images must have one size; the callers test
        // that first.
        if (!listed && !near(to, x, y, r, from.at(x, y)) && !(edgesMove && near(from, x, y, r, to.at(x, y))) &&
            !(specks && from.at(x, y) != kWhitePixel && speck(from, x, y, from.at(x, y))) &&
            !(holes && (gap(from, x, y) || gap(to, x, y))))
          unmatched(x, y, fromA);
      }
    }
  };
  // Both directions are needed: a stroke that only `b` has may lie where `a` is white and `b` has
  // white nearby, so the first pass alone could miss it. One position may be reported by both
  // passes.
  oneWay(a, b, true);
  oneWay(b, a, false);
}

}  // namespace

int unmatchedPixels(const Image& a, const Image& b, int reach, const std::vector<Leeway>& leeways) {
  // The extra one makes even an empty `a` differ from an image of another size.
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int count = 0;
  eachUnmatched(a, b, reach, leeways, [&count](int, int, bool) { ++count; });
  return count;
}

Image differenceImage(const Image& a, const Image& b, int reach, const std::vector<Leeway>& leeways) {
  Image difference = a;
  for (int32_t& pixel : difference.pixels) {
    int32_t faded = 0;
    // Keeps a quarter of each channel's distance from white: 0 becomes 192 and 255 stays. No faded
    // channel is below 192, so no faded pixel can be taken for one of the marks, which contain
    // zeros.
    for (const int shift : {16, 8, 0}) faded |= (255 - (255 - (pixel >> shift & 255)) / 4) << shift;
    pixel = faded;
  }
  // Positions cannot be compared across sizes, so only the faded `a` comes back, without marks.
  if (a.width != b.width || a.height != b.height) return difference;
  eachUnmatched(a, b, reach, leeways, [&](int x, int y, bool fromA) {
    int32_t& pixel = difference.pixels[static_cast<size_t>(y) * a.width + x];
    // A pass visits each pixel once, so a mark already there comes from the other pass, and
    // magenta shows that both images have an unmatched colour here.
    pixel = pixel == 0xFF0000 || pixel == 0x0000FF ? 0xFF00FF : fromA ? 0xFF0000 : 0x0000FF;
  });
  return difference;
}

int inked(const Image& image) { return image.width * image.height - image.count(kWhitePixel); }

}  // namespace vexo::test

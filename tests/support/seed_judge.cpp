/*
 * Judges the scene of each seed along each path and reports every failure to gtest with images, a
 * printed scene and a way to replay it. A failing scene is judged again without its elements, and
 * only what is worse than that is traced to elements, by shrinking the scene or by judging each
 * element alone. Environment variables choose the seeds, the output directory and the kind of
 * report. newErrors and boxesOf supply the comparison of error lists and the pixel areas of
 * elements.
 */
#include "tests/support/seed_judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

namespace vexo::test {

namespace fs = std::filesystem;

namespace {

// A variable that is unset and one that is empty both give nothing. Text that does not start with
// a number makes stoull throw.
std::optional<uint64_t> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::stoull(value);
}

/// Whether a path shows more than it shows of the scene without elements: what fails without any is a fault of its own,
/// and must not pass for the cause of the rest.
bool worse(const Verdict& verdict, const Verdict& empty) {
  // If the bare scene passes, any failure counts. If it fails with 40 pixels unmatched, 40 again
  // without a further error is not worse, but 41 is.
  if (!empty.failed()) return verdict.failed();
  return verdict.unmatched() > empty.unmatched() || !newErrors(empty.newErrors, verdict.newErrors).empty();
}

/// Drops elements one at a time, keeping each drop that still fails as badly, until no single drop does.
Scene shrink(Scene scene, const SceneJudge& judge, const Verdict& empty) {
  // Another pass follows each pass that dropped something, since an element needed earlier may be
  // dispensable once others are gone. One element always stays, and as each drop shortens the
  // list, the loop ends.
  for (bool dropped = true; dropped && scene.elements.size() > 1;) {
    dropped = false;
    for (size_t i = 0; i < scene.elements.size() && scene.elements.size() > 1; ++i) {
      Scene smaller = scene;
      smaller.elements.erase(smaller.elements.begin() + static_cast<std::ptrdiff_t>(i));
      if (worse(judge(smaller), empty)) {
        scene = std::move(smaller);
        dropped = true;
        // The next element has moved into this place, so the index must stay. At 0 the unsigned
        // value wraps round and ++i brings it back to 0.
        --i;
      }
    }
  }
  return scene;
}

void saveImages(const std::string& stem, const Verdict& verdict) {
  savePpm(stem + "-live.ppm", verdict.live);
  savePpm(stem + "-path.ppm", verdict.other);
  savePpm(stem + "-difference.ppm", differenceImage(verdict.live, verdict.other, 1, verdict.leeways));
}

}  // namespace

std::vector<uint64_t> seedsOfBlock(int block, int blocks, int perBlock, const std::vector<uint64_t>& fixed) {
  // Only block 0 takes the single seed, so it runs once however many blocks there are.
  if (const auto seed = fromEnvironment("VEXO_SEED")) return block == 0 ? std::vector{*seed} : std::vector<uint64_t>{};
  const uint64_t first = fromEnvironment("VEXO_FIRST_SEED").value_or(1);
  // VEXO_SEEDS is the total over all blocks, not the number for each; 25 per block in 4 blocks
  // gives 100 by default.
  const uint64_t count = fromEnvironment("VEXO_SEEDS").value_or(static_cast<uint64_t>(perBlock) * blocks);
  std::vector<uint64_t> seeds;
  // The fixed seeds come first, in block 0 alone, and are left out when a number of seeds is asked
  // for.
  if (block == 0 && !fromEnvironment("VEXO_SEEDS")) seeds = fixed;
  // The blocks deal the seeds out in turn: with first 1, count 10 and 4 blocks, block 1 takes i =
  // 1, 5, 9, which are seeds 2, 6 and 10. `blocks` must be above 0, or the loop would not advance.
  for (uint64_t i = static_cast<uint64_t>(block); i < count; i += static_cast<uint64_t>(blocks)) {
    seeds.push_back(first + i);
  }
  return seeds;
}

void judgeSeeds(const std::vector<uint64_t>& seeds, const std::vector<std::pair<std::string, SceneJudge>>& paths,
                const std::function<Scene(uint64_t)>& sceneOf, const std::string& outputDirectory,
                const std::function<std::string(uint64_t)>& replay) {
  const char* given = std::getenv("VEXO_JUDGE_DIR");
  const std::string directory = given != nullptr && *given != '\0' ? given : outputDirectory;
  constexpr int kShrunkPerPath = 2;
  // Being set is enough for this switch and the next, whatever the value.
  const bool shrinkAll = std::getenv("VEXO_SHRINK_ALL") != nullptr;
  const bool triage = std::getenv("VEXO_TRIAGE") != nullptr;
  std::map<std::string, int> shrunk;
  for (const uint64_t seed : seeds) {
    const Scene scene = sceneOf(seed);
    for (const auto& [path, judge] : paths) {
      const Verdict verdict = judge(scene);
      if (!verdict.failed()) continue;
      // Keeps the definitions, placement and viewport, so that whatever fails now comes from the
      // frame of the scene and not from an element. It is judged only after a failure, so a
      // passing scene costs one run.
      Scene bare = scene;
      bare.elements.clear();
      const Verdict empty = judge(bare);
      const std::string emptyNote =
          empty.failed() ? "without elements it fails too: " + std::to_string(empty.unmatched()) + " pixels, errors " +
                               testing::PrintToString(empty.newErrors) + " " + empty.mismatch + "\n"
                         : "";
      fs::create_directories(directory);
      const std::string stem = directory + "/seed" + std::to_string(seed) + "-" + path;
      saveImages(stem, verdict);
      if (!worse(verdict, empty)) {
        ADD_FAILURE() << "seed " << seed << ", path " << path << ": only as without elements; " << emptyNote
                      << "images: " << stem << "-*.ppm\nreplay alone: " << replay(seed);
        continue;
      }
      if (triage) {
        // Each element alone, to sort a soak's failures by cause: a scene often fails for several.
        std::string alone;
        for (const SceneElement& element : scene.elements) {
          // Starts from the bare scene because the element may use its colours, dashes or hatches.
          Scene single = bare;
          single.elements = {element};
          const Verdict verdict1 = judge(single);
          if (worse(verdict1, empty)) {
            alone += "  alone " + std::to_string(verdict1.unmatched()) + " pixels " +
                     testing::PrintToString(verdict1.newErrors) + " " + describe(element) + "\n";
          }
        }
        ADD_FAILURE() << "seed " << seed << ", path " << path << ": " << verdict.unmatched()
                      << " pixels unmatched, errors " << testing::PrintToString(verdict.newErrors) << " "
                      << verdict.mismatch << "\n"
                      << emptyNote << describe(scene) << "failing alone:\n"
                      << alone;
        continue;
      }
      // The first two failures of a path are shrunk, and the third gives 3 <= 2 and is printed
      // whole. Each trial drop costs a run of the judge.
      const bool shrinks = shrinkAll || ++shrunk[path] <= kShrunkPerPath;
      const Scene smallest = shrinks ? shrink(scene, judge, empty) : scene;
      // shrink returns only the scene, so its verdict has to be made again for the report.
      const Verdict small = shrinks ? judge(smallest) : verdict;
      // The longer stem still matches the pattern of images printed below.
      saveImages(stem + "-shrunk", small);
      // ADD_FAILURE does not leave the function, so the remaining paths and seeds are still
      // judged.
      ADD_FAILURE() << "seed " << seed << ", path " << path << ": " << verdict.unmatched()
                    << " pixels unmatched, errors " << testing::PrintToString(verdict.newErrors) << " "
                    << verdict.mismatch << "\n"
                    << emptyNote << describe(scene) << (shrinks ? "shrunk to " : "not shrunk: ") << small.unmatched()
                    << " pixels, errors " << testing::PrintToString(small.newErrors) << " " << small.mismatch << ":\n"
                    << describe(smallest) << "images: " << stem << "-*.ppm\nreplay alone: " << replay(seed);
    }
  }
}

void judgeSeedsButOpenFaults(const std::vector<uint64_t>& seeds,
                             const std::vector<std::pair<std::string, SceneJudge>>& paths,
                             std::span<const OpenFault> openFaults, const std::function<Scene(uint64_t)>& sceneOf,
                             const std::string& outputDirectory, const std::function<std::string(uint64_t)>& replay) {
  // A seed asked for by itself runs on every path, open faults included, so that such a fault can
  // be reproduced.
  const bool alone = std::getenv("VEXO_SEED") != nullptr;
  for (const uint64_t seed : seeds) {
    std::vector<std::pair<std::string, SceneJudge>> judged;
    for (const auto& path : paths) {
      // Both seed and path must match; the seed's other paths are still judged.
      const auto open = std::ranges::find_if(
          openFaults, [&](const OpenFault& fault) { return fault.seed == seed && fault.path == path.first; });
      if (alone || open == openFaults.end()) {
        judged.push_back(path);
      } else {
        std::cout << "seed " << seed << " leaves out " << open->path << ", an open fault: " << open->fault << "\n";
      }
    }
    // One seed at a time, because the paths left to judge can differ from seed to seed.
    judgeSeeds({seed}, judged, sceneOf, outputDirectory, replay);
  }
}

// Compares with regard to repeats: each number in `before` cancels one equal number in `after`.
// From {5, 5} to {5, 5, 5, 7, 0} the result is {5, 7}, in the order of `after`; zero and negative
// numbers are passed over.
Reports newErrors(const Reports& before, const Reports& after) {
  Reports left = before, fresh;
  for (const int32_t number : after) {
    if (number <= 0) continue;
    const auto found = std::ranges::find(left, number);
    if (found != left.end()) {
      left.erase(found);
    } else {
      fresh.push_back(number);
    }
  }
  return fresh;
}

std::vector<PixelBox> boxesOf(const Scene& scene, ElementKind kind, int margin) {
  // vEnqPixelPos maps through the viewport itself, so it takes the transformed point as it is.
  std::vector<PixelBox> boxes;
  for (const SceneElement& element : scene.elements) {
    if (element.kind != kind) continue;
    // Starts inside out, so that the first pixel sets all four sides; an element without points
    // keeps left above right. 1 << 30 leaves room in an int for the margin.
    PixelBox box = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    // Only a marker reaches beyond its point; for other kinds the four corners below coincide.
    const float reach = kind == ElementKind::Marker ? element.size : 0;
    for (const VPoint2D& p : element.points) {
      // All four corners are needed, since under a turned placement the outermost pixels may come
      // from any of them. A marker of size 3 at (10, 10) gives corners from (7, 7) to (13, 13).
      for (const VPoint2D corner : {VPoint2D{p.x - reach, p.y - reach}, VPoint2D{p.x + reach, p.y + reach},
                                    VPoint2D{p.x - reach, p.y + reach}, VPoint2D{p.x + reach, p.y - reach}}) {
        VPoint2D placed;
        // Uses the transformation and viewport in force, so the scene must already be placed when
        // boxesOf is called.
        vTransformPoint2D(corner.x, corner.y, &placed);
        int pixel[2];
        vEnqPixelPos(placed.x, placed.y, pixel);
        box = {std::min(box.left, pixel[0]), std::min(box.top, pixel[1]), std::max(box.right, pixel[0]),
               std::max(box.bottom, pixel[1])};
      }
    }
    boxes.push_back({box.left - margin, box.top - margin, box.right + margin, box.bottom + margin});
  }
  return boxes;
}

}  // namespace vexo::test

/// Running a judge over seeded random scenes: which seeds a test runs, and what a failing seed leaves behind.
///
/// VEXO_SEEDS=<count> and VEXO_FIRST_SEED=<n> (1 by default) run that many seeds, shared among a test's blocks;
/// VEXO_SEED=<n> runs that seed alone, in block 0. A failing seed is printed with the path and placement, cut down to
/// the elements that still fail, and its images are written to VEXO_JUDGE_DIR, or else the test's build directory.
/// Cutting down takes time, so a test does it for the first failures of each path only, unless VEXO_SHRINK_ALL is set.
/// VEXO_TRIAGE instead lists, for every failure, each element that fails alone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/image.h"
#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "tests/support/random_scene.h"

namespace vexo::test {

/// What one path made of a scene, beside the live drawing.
struct Verdict {
  Image live, other;
  std::vector<Leeway> leeways;
  /// Errors (not warnings) that the path reported and the live drawing did not.
  Reports newErrors;
  /// What else differs, such as the size of the image.
  std::string mismatch;
  int unmatched() const { return unmatchedPixels(live, other, 1, leeways); }
  bool failed() const { return !newErrors.empty() || !mismatch.empty() || unmatched() != 0; }
};

using SceneJudge = std::function<Verdict(const Scene&)>;

/// The seeds of block `block` of `blocks`: by default `perBlock` of the first seeds, then the environment's choice.
/// `fixed` are seeds that once failed, which block 0 always runs.
std::vector<uint64_t> seedsOfBlock(int block, int blocks, int perBlock, const std::vector<uint64_t>& fixed);

/// Judges the scene of each seed by each path; a failure is shrunk, its images saved, and it fails the test.
/// `replay` says how to run one seed alone, given the seed.
void judgeSeeds(const std::vector<uint64_t>& seeds, const std::vector<std::pair<std::string, SceneJudge>>& paths,
                const std::function<Scene(uint64_t)>& sceneOf, const std::string& outputDirectory,
                const std::function<std::string(uint64_t)>& replay);

/// A fault that a seed found on a path and that is not mended yet.
struct OpenFault {
  uint64_t seed;
  const char* path;
  const char* fault;
};

/// Judges each seed by each path as judgeSeeds does, but for the open faults, which it leaves out and names on
/// standard output, so that every other seed and path is still judged and the faults stay in view. A seed run alone
/// with VEXO_SEED is judged by every path.
void judgeSeedsButOpenFaults(const std::vector<uint64_t>& seeds,
                             const std::vector<std::pair<std::string, SceneJudge>>& paths,
                             std::span<const OpenFault> openFaults, const std::function<Scene(uint64_t)>& sceneOf,
                             const std::string& outputDirectory, const std::function<std::string(uint64_t)>& replay);

/// The errors among the reports of `after` that `before` lacks, counted as in a multiset.
Reports newErrors(const Reports& before, const Reports& after);

/// Pixels round where each of the scene's elements of a kind lands under the current transformation and viewport,
/// widened by `margin` pixels; called while the live drawing is still on its device.
std::vector<PixelBox> boxesOf(const Scene& scene, ElementKind kind, int margin);

}  // namespace vexo::test

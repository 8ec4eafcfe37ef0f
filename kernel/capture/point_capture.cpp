#include "kernel/capture/point_capture.h"

#include "kernel/frame/errors.h"
#include "kernel/workspace/work_array.h"

namespace vexo {
namespace {

int32_t firstWordOf(const WorkBlock& block, int32_t index) { return block.start + index * kWordsPerCapturedPoint; }

}  // namespace

void pointbuffer_(Point3 point, bool drawn) {
  PointWorkspace& workspace = pointworkspace_;
  const WorkBlock block = workBlockInSlot(workspace.slot);
  if (!block || workspace.mode <= PointMode::Off) return;
  if (workspace.count >= block.length / kWordsPerCapturedPoint) {
    workspace.mode = PointMode::Overflowed;
    return vexoer_(Message::WorkspaceFull);
  }
  if (!drawn && workspace.count > 0 && !capturedPoint(workspace.count - 1).drawn) --workspace.count;

  const int32_t word = firstWordOf(block, workspace.count++);
  workspaceputreal_(point.x, word);
  workspaceputreal_(point.y, word + 1);
  workspaceputreal_(point.z, word + 2);
  workspaceputint_(drawn, word + 3);
}

CapturedPoint capturedPoint(int32_t index) {
  const int32_t word = firstWordOf(workBlockInSlot(pointworkspace_.slot), index);
  return {{workspacegetreal_(word), workspacegetreal_(word + 1), workspacegetreal_(word + 2)},
          workspacegetint_(word + 3) != 0};
}

}  // namespace vexo

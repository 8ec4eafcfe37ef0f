/*
 * Links the living catchers through outer_, so that the innermost one receives each report.
 */
#include "tests/support/message_catcher.h"

#include <utility>

#include "kernel/state/error_state.h"

namespace vexo::test {
namespace {

MessageCatcher* innermost = nullptr;

}  // namespace

MessageCatcher::MessageCatcher() : outer_(std::exchange(innermost, this)) { reportObserver = observe; }

MessageCatcher::~MessageCatcher() {
  // Catchers must end in the reverse order of their making; the observer goes when the outermost
  // does.
  innermost = outer_;
  if (innermost == nullptr) reportObserver = nullptr;
}

Reports MessageCatcher::take() { return std::exchange(numbers_, {}); }

void MessageCatcher::observe(int32_t number) {
  innermost->numbers_.push_back(number);
  errorcontrol_.limit = kNoErrorLimit;
}

}  // namespace vexo::test

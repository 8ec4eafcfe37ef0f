/// A fixture that collects the errors and warnings that the library reports.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/frame/errors.h"

namespace vexo::test {

/// Signed message numbers, oldest first.
using Reports = std::vector<int32_t>;

constexpr int32_t error(Message message) { return codeOf(message); }
constexpr int32_t warning(Message message) { return -codeOf(message); }

/// While it lives, reports are shown as usual but never stop the program. It outlasts a reopening of the library.
///
///     MessageCatcher messages;
///     vSetLineWidth(-1);
///     EXPECT_EQ(messages.take(), Reports{warning(Message::NegativeLineWidth)});
class MessageCatcher {
 public:
  MessageCatcher();
  MessageCatcher(const MessageCatcher&) = delete;
  MessageCatcher& operator=(const MessageCatcher&) = delete;
  ~MessageCatcher();

  const Reports& numbers() const { return numbers_; }
  bool empty() const { return numbers_.empty(); }

  /// The reports so far, which are then forgotten.
  Reports take();

 private:
  static void observe(int32_t number);

  Reports numbers_;
  MessageCatcher* outer_;
};

}  // namespace vexo::test

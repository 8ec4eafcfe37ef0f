/// Segment archives: direct-access files of 256-word records. The first describes the store, the next are its pages,
/// and after them come the definitions of colours and styles that its segments use.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/frame/message_numbers.h"

namespace vexo {

[[nodiscard]] bool writeArchive(int32_t unit);

/// Replaces what the store holds. When it returns an error the store is empty.
[[nodiscard]] std::optional<Message> readArchive(int32_t unit);

// Pages are counted from 0, and must lie in the store.
[[nodiscard]] bool writeArchivePage(int32_t unit, int32_t index);
[[nodiscard]] bool readArchivePage(int32_t unit, int32_t index);

}  // namespace vexo

#pragma once

namespace order_note {
inline constexpr const char* kNoteTextColor = "666666";
} // namespace order_note

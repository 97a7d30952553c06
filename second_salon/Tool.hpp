// The second salon's tools. Each tool's value is the number the global `obj_tag` holds while it
// is in hand (and the host shows), and the tag of its strip item; 0 is no tool. The per-tool
// tables and flags are indexed by ToolIndex.
#pragma once

#include <array>
#include <cstddef>

#include "common/Globals.hpp"

namespace lumesca::second_salon {

enum class Tool : int {
    None = 0,
    Shampoo = 10,
    Towel = 11,
    Shower = 12,
    Comb = 13,
    Dryer = 14,
    Scissor = 15,
    Oil = 16,
    Trimmer = 17,
    Curly = 18,
    Straightener = 19,
    Colour = 20,
};

inline constexpr int kToolCount = 11;
// Every tool, in the order of their numbers.
inline constexpr std::array<Tool, kToolCount> kTools{
    Tool::Shampoo, Tool::Towel,   Tool::Shower, Tool::Comb,         Tool::Dryer,  Tool::Scissor,
    Tool::Oil,     Tool::Trimmer, Tool::Curly,  Tool::Straightener, Tool::Colour,
};

constexpr int ToolTag(Tool tool) { return static_cast<int>(tool); }
// Whether `tool` names one of the eleven (not None, nor a stray number).
constexpr bool IsTool(Tool tool) {
    return ToolTag(tool) >= ToolTag(Tool::Shampoo) && ToolTag(tool) <= ToolTag(Tool::Colour);
}
// The tool's place in the per-tool tables, 0..10; only for a tool, not for None.
constexpr std::size_t ToolIndex(Tool tool) { return static_cast<std::size_t>(ToolTag(tool) - ToolTag(Tool::Shampoo)); }
static_assert(ToolIndex(kTools.back()) == kToolCount - 1);

// The tool in hand. `obj_tag` is read afresh: the settings drawer clears it behind the salon's
// back. A number that names no tool comes back as it is and matches none of them.
inline Tool CurrentTool() { return static_cast<Tool>(obj_tag); }
inline void SetCurrentTool(Tool tool) { obj_tag = ToolTag(tool); }

}  // namespace lumesca::second_salon

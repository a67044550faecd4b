#pragma once
// Limits on JSON read from outside. The JSON library parses and copies nested values
// recursively, so a file of a few kilobytes of brackets overflows the stack; the nesting is
// measured with a flat scan before anything is parsed.
#include <cstddef>
#include <string_view>

namespace engine::json_limits {

// Deeper than anything the game writes or ships (a save nests four levels).
inline constexpr std::size_t kMaxDepth = 64;

// True when no array or object in `text` nests deeper than `maxDepth` (brackets inside
// strings do not count). Malformed text is left to the parser to refuse.
bool NestingWithin(std::string_view text, std::size_t maxDepth = kMaxDepth);

}  // namespace engine::json_limits

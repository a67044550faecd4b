/*
 * Seeding comes before the draw, so the name depends on the level and the list alone, and the
 * generator stays re-seeded afterwards.
 */
#include "game/enemies/named_part.hpp"

#include "engine/core/random.hpp"

namespace game {

std::string NamedPart::GetName(int _level) const {
    if (possibleNames.empty()) return "null";
    engine::Random::InitState(_level);
    const int r = engine::Random::Range(0, static_cast<int>(possibleNames.size()));
    return possibleNames[static_cast<std::size_t>(r)];
}

}  // namespace game

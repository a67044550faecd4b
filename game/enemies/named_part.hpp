#pragma once
// Anything that carries a name drawn from a list: cockpits, wings, tails and the bosses.
// The same level always gives the same name, because the draw re-seeds the shared
// generator with the level first.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace game {

class NamedPart : public engine::Component {
public:
    // The names this template may go by, set by the template.
    std::vector<std::string> possibleNames;

    // One of possibleNames chosen by a generator seeded with `_level`; "null" without names.
    std::string GetName(int _level) const;
};

}  // namespace game

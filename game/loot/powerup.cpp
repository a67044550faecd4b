#include "game/loot/powerup.hpp"

#include <algorithm>

namespace game {

void Powerup::SetQuant(int value) {
    quant = std::clamp(value, 0, maxQuant);
}

}  // namespace game

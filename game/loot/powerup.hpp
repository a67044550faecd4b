#pragma once
// One of the four powerups the player holds charges of. A charge is used from the
// powerup's button or its input button during a level; the kinds replace ActionCroute
// with their effect. PowerupMan owns the four and keeps their counts with the save.
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class PowerupMan;

class Powerup : public engine::Component {
public:
    // --- Configured by the template.
    std::string powerName;
    engine::Color colourTheme{1, 1, 1, 1};  // its pickups take this colour
    std::string axisCode;                   // the input button that uses a charge

    int quant = 0;
    int maxQuant = 0;  // the number of pips
    bool active = false;
    float timer = 0.0f;
    PowerupMan* powerupMan = nullptr;

    int Quant() const { return quant; }
    // Clamped to [0, maxQuant].
    void SetQuant(int value);
    // Not running and holding a charge.
    bool BtnState() const { return !active && quant > 0; }
};

}  // namespace game

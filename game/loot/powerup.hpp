#pragma once
// One of the four powerups the player holds charges of. A charge is used from the
// powerup's button or its input button during a level; the kinds replace ActionCroute
// with their effect. PowerupMan owns the four and keeps their counts with the save.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class CanvasGroup;
}  // namespace engine

namespace game {

class PowerupMan;

class Powerup : public engine::Component {
public:
    // Pips shown at full strength for held charges and faint for empty ones.
    static constexpr float kPipEmptyAlpha = 0.2f;
    // The button while running or empty.
    static constexpr float kDimmedAlpha = 0.2f;

    // --- Configured by the template.
    std::string powerName;
    engine::Color colourTheme{1, 1, 1, 1};  // its pickups take this colour
    std::string axisCode;                   // the input button that uses a charge
    engine::Ref<engine::CanvasGroup> btnAction;

    int quant = 0;
    int maxQuant = 0;  // the number of pips
    bool active = false;
    float timer = 0.0f;
    PowerupMan* powerupMan = nullptr;

    // One pip per possible charge; their number is the most charges it holds.
    void SetPips(std::vector<engine::Ref<engine::CanvasGroup>> pips);
    const std::vector<engine::Ref<engine::CanvasGroup>>& QuantImage() const { return quantImage_; }

    int Quant() const { return quant; }
    // Clamped to [0, maxQuant]; shows the pips and refreshes the button.
    void SetQuant(int value);
    bool Active() const { return active; }
    void SetActive(bool value);
    // Not running and holding a charge.
    bool BtnState() const { return !active && quant > 0; }
    void ChangeBtnState();
    // Uses one charge and starts the effect. Ignored without a charge, while the effect
    // runs or outside a level, however it is asked for (button, key, autoplay).
    void Action();
    // What Action would accept now.
    bool CanUse() const;

    void Update() override;

    // Plays a sound of the library in the effect category at a pitch drawn from [lo, hi];
    // the source playing it, if a clip was ready.
    static engine::AudioSource* PlayEffect(std::string_view clip, float lo = 0.9f, float hi = 1.1f);

protected:
    // The effect; a kind without its own logs that it has none.
    virtual engine::Routine ActionCroute();

private:
    std::vector<engine::Ref<engine::CanvasGroup>> quantImage_;
};

}  // namespace game

#pragma once
// A bar whose fill eases towards the value it is given (planet health, boss health,
// payouts) instead of jumping: each frame it closes a tenth of the gap per 1/100 s, so a
// hit reads as a quick slide rather than a flicker.
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class UIBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;

    float BarValue() const { return barvalue; }
    // Clamped to [0, 1]; a value that is not a number (0 / 0 of an empty health pool) is 0,
    // so one bad division cannot leave the bar stuck.
    void SetBarValue(float v);
    // The fill grows from the left edge when on, from the right edge otherwise.
    void SetFillFromLeft(bool v);

    // The bar starts at the fill it was built with until it is given a value.
    void Awake() override;
    void Update() override;

private:
    float barvalue = 1.0f;
};

// A rounded track with an eased fill under `parent`, named `name`; its children are
// "Fill" (the Image the bar drives). The caller places the returned object.
UIBar& BuildUIBar(engine::GameObject& parent, std::string name, engine::Color fillColor,
                  engine::Color trackColor = engine::Color{0.06f, 0.08f, 0.12f, 0.85f});

}  // namespace game

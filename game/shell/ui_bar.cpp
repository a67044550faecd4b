/*
 * Keeps a target value and moves the image's fill amount part of the way to it each frame.
 * SetBarValue changes only the target; the image itself holds the amount reached so far, which
 * Update reads and writes back.
 */
#include "game/shell/ui_bar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"

namespace game {

void UIBar::SetBarValue(float v) {
    // NaN is tested first because std::clamp would pass it through, its comparisons all being
    // false.
    barvalue = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void UIBar::SetFillFromLeft(bool v) {
    if (engine::Image* f = fill.Get())
        f->fillOrigin = v ? engine::Image::FillOrigin::Left : engine::Image::FillOrigin::Right;
}

void UIBar::Awake() {
    if (engine::Image* f = fill.Get()) barvalue = f->FillAmount();
}

void UIBar::Update() {
    engine::Image* f = fill.Get();
    if (!f) return;
    const float amount = f->FillAmount();
    // A frame of 0.02 s closes 0.2 of the gap, so from 1 towards 0.5 the first step lands on 0.9.
    // The cap of 1 stops frames longer than 0.1 s from overshooting.
    f->SetFillAmount(amount +
                     (barvalue - amount) * std::min(1.0f, engine::Time::deltaTime * 10.0f));
}

UIBar& BuildUIBar(engine::GameObject& parent, std::string name, engine::Color fillColor,
                  engine::Color trackColor) {
    using F = engine::UiFactory;
    engine::Image& track =
        F::CreateImage(parent, std::move(name), engine::ImageShape::RoundedRectangle, trackColor);
    track.cornerRadius = 6.0f;
    track.raycastTarget = false;
    engine::Image& fill =
        F::CreateImage(track.gameObject(), "Fill", engine::ImageShape::RoundedRectangle, fillColor);
    fill.cornerRadius = 6.0f;
    fill.filled = true;
    fill.raycastTarget = false;
    F::Stretch(fill.gameObject(), engine::Vec2{0.0f}, engine::Vec2{1.0f}, engine::Vec2{2.0f},
               engine::Vec2{-2.0f});
    UIBar& bar = track.gameObject().AddComponent<UIBar>();
    bar.fill = &fill;
    // The fill is assigned only after AddComponent, so the target is matched to it here, whenever
    // Awake runs.
    bar.SetBarValue(fill.FillAmount());
    return bar;
}

}  // namespace game

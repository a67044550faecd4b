#pragma once
// The interface scale, a comfort setting: every interface canvas of the scene drawn at 75 %
// to 150 % of its size. A canvas holding a panel that must show whole (its fit size) is held
// back so the panel stays on the screen; the HUD and the controls scale fully. The player
// picks one of a few steps from a list, so a change lands once, not under a dragging pointer.
#include <array>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace game::interface_scale {

inline constexpr int kMinPercent = 75;
inline constexpr int kMaxPercent = 150;
inline constexpr int kDefaultPercent = 100;
inline constexpr std::array<int, 6> kStepPercents{75, 90, 100, 115, 125, 150};

// `percent` held to kMinPercent … kMaxPercent.
int Held(int percent);
// The step nearest to `percent` (the larger of two as near), by index.
int NearestStep(int percent);
// A step's name in the list, "100%".
std::string StepName(int percent);
// Draws every canvas of `scene` at `percent` (held), inactive ones too. A canvas that keeps
// no panel whole (the HUD, the edge menus, the controls) keeps its whole reference layout on
// the screen: it was laid out edge to edge, so it grows only where the screen has room.
void Apply(engine::Scene& scene, int percent);
// `canvas` keeps a panel of `size`, centred on `anchor` of the canvas, whole on the screen
// with a margin round it, whatever else it keeps whole.
void KeepWhole(engine::Canvas& canvas, engine::Vec2 size, engine::Vec2 anchor = engine::Vec2{0.5f});

}  // namespace game::interface_scale

#pragma once
// The frame-rate counter's label in the top left corner, above the wallet, hidden until the
// settings show it. Path: "FpsCounter" (FpsDisplay, Text) below `canvas`.
namespace engine {
class GameObject;
}

namespace game {

engine::GameObject& BuildFpsCounter(engine::GameObject& canvas);

}  // namespace game

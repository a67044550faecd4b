#pragma once
// The black block over everything that fades scenes in and out.
namespace engine {
class Scene;
}

namespace game {

class FadeBlock;

// A top canvas "FadeCanvas" holding the full-screen "FadeBlock".
FadeBlock& BuildFadeOverlay(engine::Scene& scene, bool inMainGame);

}  // namespace game

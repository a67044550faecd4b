/*
 * Derives the blur afresh each frame from the volume's current focus distance, keeping no state
 * between frames.
 */
#include "game/shell/menu_focus_blur.hpp"

#include <algorithm>

#include "engine/render/post_process_volume.hpp"
#include "engine/scene/game_object.hpp"
#include "game/shell/post_pos_man.hpp"

namespace game {

void MenuFocusBlur::LateUpdate() {
    auto* volume = GetComponent<engine::PostProcessVolume>();
    const auto* post = GetComponent<PostPosMan>();
    if (!volume || !post) return;
    const float rest = post->DefaultValue(PostPosMan::dof);
    const float span = rest - menuFocus;
    // With a rest of 10 and a menuFocus of 1, a distance of 5.5 gives 4.5 / 9 = 0.5, so half the
    // blur strength. A span of zero or less means no blur and avoids the division.
    const float share =
        span > 0.0f ? std::clamp((rest - volume->focusDistance) / span, 0.0f, 1.0f) : 0.0f;
    volume->blurStrength = blurStrength * share;
    volume->depthOfField = share > 0.0f;
}

}  // namespace game

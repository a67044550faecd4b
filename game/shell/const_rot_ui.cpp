/*
 * Turns the rect transform found on its own object a little each frame, and does nothing when
 * there is none.
 */
#include "game/shell/const_rot_ui.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void ConstRotUI::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void ConstRotUI::Update() {
    if (engine::RectTransform* r = rectTransform.Get())
        r->transform().Rotate(engine::Vec3{0.0f, 0.0f, -engine::Time::deltaTime * speed});
}

}  // namespace game

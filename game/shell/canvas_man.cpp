/*
 * Finds the two bars in Awake and rests them on their anchors, then slides one inner edge per
 * TweenUIRect call in a coroutine. The static instance is set in Awake, and OnDestroy clears it
 * only if it still points at the object being destroyed.
 */
#include "game/shell/canvas_man.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

namespace {

engine::RectTransform* RectAt(const engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.Find(path);
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void CanvasMan::Awake() {
    instance = this;
    if (!UIRectLeft) UIRectLeft = RectAt(gameObject(), "MainButtons/BtnLeft");
    if (!UIRectRight) UIRectRight = RectAt(gameObject(), "MainButtons/BtnRight");
    if (UIRectLeft) UIRectLeft->SetOffsetMax(engine::Vec2{0.0f});
    if (UIRectRight) UIRectRight->SetOffsetMin(engine::Vec2{0.0f});
}

void CanvasMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CanvasMan::TweenUIRect(bool leftRect, float percent, float delay) {
    StartCoroutine(TweenUIRectCroute(leftRect, percent, delay, kTweenTime));
}

engine::Routine CanvasMan::TweenUIRectCroute(bool leftRect, float percent, float delay,
                                             float timeTaken) {
    const auto* own = GetComponent<engine::RectTransform>();
    const float width = own ? own->Rect().width : 0.0f;
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    engine::Ref<engine::RectTransform> bar = leftRect ? UIRectLeft : UIRectRight;
    if (!bar) co_return;
    // Read after the delay, so the slide starts from wherever the bar stands by then.
    const float from = leftRect ? bar->OffsetMax().x : bar->OffsetMin().x;
    // Inward is positive for the left bar and negative for the right: a width of 1000 at 0.2 gives
    // 200 or -200.
    const float to = leftRect ? width * percent : -width * percent;
    for (float t = 0.0f; bar; t += engine::Time::deltaTime / timeTaken) {
        const engine::Vec2 offset{engine::SmoothStep(from, to, engine::Clamp01(t)), 0.0f};
        if (leftRect)
            bar->SetOffsetMax(offset);
        else
            bar->SetOffsetMin(offset);
        // Checked after the offset is written, so the last step lands on the target.
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

}  // namespace game

#pragma once
// CanvasMan slides the two edge button bars. The left bar's right edge and the right bar's
// left edge move inwards by a share of CanvasMan's own width, so the buttons hugging those
// edges follow: out of the way of a menu panel, or gathered round the planet on the main
// menu. At rest both edges sit on their anchors.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class RectTransform;
}

namespace game {

class CanvasMan : public engine::Component {
public:
    static inline CanvasMan* instance = nullptr;

    // Seconds a bar takes to slide.
    static constexpr float kTweenTime = 0.35f;

    // "MainButtons/BtnLeft" and "MainButtons/BtnRight" below this object when not set.
    engine::Ref<engine::RectTransform> UIRectLeft;
    engine::Ref<engine::RectTransform> UIRectRight;

    // Slides the left (or right) bar's inner edge to `percent` of the width after `delay`.
    void TweenUIRect(bool leftRect, float percent, float delay);
    engine::Routine TweenUIRectCroute(bool leftRect, float percent, float delay, float timeTaken);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

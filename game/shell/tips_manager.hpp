#pragma once
// TipsManager: one gameplay tip between levels. On the first planet each early level has its
// own tip (what opens there and how to use it); past them, and on every later planet, a
// tip is drawn at random. The tip fades in at start and after each won level, and fades out
// when a level starts. The player can switch tips off (saved as `tipsActive`); the panel then
// stays invisible.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TipsManager : public engine::Component {
public:
    static inline TipsManager* instance = nullptr;

    // Seconds a fade takes from end to end.
    static constexpr float kFadeTime = 1.5f;

    engine::Ref<engine::Text> txtMain;                // the tip ("Text" under the first child)
    engine::Ref<engine::CanvasGroup> cgrpMain;        // the whole panel: shown while tips are on
    engine::Ref<engine::CanvasGroup> cgrpText;        // the first child: the tip fades through it
    engine::Ref<engine::GameObject> tipsActiveImage;  // the tips switch's mark
    // By level on the first planet, and drawn at random after.
    std::vector<std::string> defaultTips;
    std::vector<std::string> extraTips;

    bool Active() const;
    void SetActive(bool v);
    void BtnSwitchActiveState() { SetActive(!Active()); }

    // Called by the level controller once the save is read.
    void CustomAwake();
    // Shows the tip for the level about to be played and fades it in.
    void SetTip();
    // A level starts: the tip fades away while playing (nothing while tips are off).
    void FadeTip();
    engine::Routine FadeTipCroute(bool FadeIn);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fade(bool in);

    engine::EventToken winToken_ = 0;
    engine::RoutineHandle fade_;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

#pragma once
// CreditsMan: the credits, one text after another on a canvas that fades in, shows each
// text (fade in, hold by its length, fade out) and fades away, then removes itself. Every
// wait and fade runs in real time, so credits opened from the pause menu play at their
// own pace while the world creeps.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class CreditsMan : public engine::Component {
public:
    // Seconds: the canvas fades in over 3 and out over 2; a text fades over 0.6 each way,
    // after a pause of 0.6.
    static constexpr float canvasFadeIn = 3.0f;
    static constexpr float canvasFadeOut = 2.0f;
    static constexpr float textFade = 0.6f;
    static constexpr float pauseBetween = 0.6f;

    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the whole credits canvas
    engine::Ref<engine::CanvasGroup> textGroup;    // mainText's own group
    std::vector<std::string> creditTexts;
    bool playingText = false;

    // How long a text stays at full alpha: 5.5 s and one more for every 70 characters.
    static float HoldTime(const std::string& text);

    void Start() override;

private:
    engine::Routine ShowCroute();
    engine::Routine TextCroute(std::string s);

    engine::RoutineHandle textRoutine_;
};

}  // namespace game

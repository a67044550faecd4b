#pragma once
// The panel shown on return after more than a minute away, beside the welcome speech: the
// time away, the money and settlers the defences earned, and a line when the time away
// passed the payout's cap. A tap, a click, any key or any pad button puts it away; the
// input that brought the game back (the frame it opens) does not.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/offline_payout.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AwayPanel : public engine::Component {
public:
    static inline AwayPanel* instance = nullptr;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> awayText, moneyText, settlersText, capText;

    // Builds the panel, hidden, over the whole of `canvas`. Paths: "AwayPanel" /
    // "Card/Away/Text", "Card/Money/Text", "Card/Settlers/Text", "Card/Cap", "Card/Hint".
    static AwayPanel& Build(engine::GameObject& canvas);

    void Show(const offline_payout::AwayReport& report);
    void Dismiss();
    bool Showing() const { return showing_; }

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool showing_ = false;
    int shownFrame_ = -1;
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

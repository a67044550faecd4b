#pragma once
// The player's four powerups: hands out the charges that drop as loot, keeps the counts in
// step with the save (a won level keeps what was used, a lost one gives it back), ends
// running effects when a level stops, and fades the powerup bar and the name of a powerup
// being used.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Powerup;

class PowerupMan : public engine::Component {
public:
    static inline PowerupMan* instance = nullptr;

    // Seconds of the bar's fade.
    static constexpr float kBarFade = 0.5f;
    // Seconds the name stays at full strength.
    static constexpr float kNameHold = 0.5f;

    // The four kinds; the index is the index in the saved charge counts.
    std::vector<engine::Ref<Powerup>> powerups;
    engine::Ref<engine::CanvasGroup> PowerupNameDisplay;
    engine::Ref<engine::Text> nameText;         // inside PowerupNameDisplay
    engine::Ref<engine::CanvasGroup> cgrpMain;  // the whole bar
    std::string pickupSound = "powerup_pickup";
    // Charges used since the scene was built (the headless summary reports it).
    int powerupsUsed = 0;

    // A powerup that can take one more charge, chosen at random; none when all are full.
    Powerup* GetRandomPower();
    void AddCharge(Powerup* p);
    void AddRandom() { AddCharge(GetRandomPower()); }

    void LoadQuants();
    void SaveQuants();
    void EmptyQuants();
    // Every running effect ends at its next step.
    void StopPowerups();
    // Shows (and lets the player use) the bar, or hides it.
    void FadeCanvas(bool isActive);
    // Shows a powerup's name for a moment.
    void FadeText(std::string txt);

    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::Routine FadeCanvasCroute(bool isActive);
    engine::Routine FadeTextCroute(std::string txt);
    void SetBar(bool isActive);

    engine::RoutineHandle lastRoutineText;
    engine::RoutineHandle fadeCanvasRoutine_;
    engine::EventToken winToken_ = 0, failToken_ = 0, stopToken_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

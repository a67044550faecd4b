#pragma once
// Achievements by index (0–27). Whatever grants one calls UnlockAchi; the profile service
// and the achievement screen listen to `achievementUnlocked`.
#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace game {

class AchiMan : public engine::Component {
public:
    static constexpr int kAchievementCount = 28;
    static inline AchiMan* instance = nullptr;
    // Fired with the index at every report, repeats included.
    static inline engine::Event<int> achievementUnlocked;

    void UnlockAchi(int _index) {
        if (_index >= 0 && _index < kAchievementCount) achievementUnlocked.Invoke(_index);
    }

    // The income achievements 16–24: one for each threshold the money is above (strictly),
    // from 10^6 up by factors of 10^6; the first threshold not exceeded ends the check.
    void CheckAchis();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        achievementUnlocked = {};
    });
};

}  // namespace game

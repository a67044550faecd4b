#pragma once
// Achievements by index (0–27). Whatever grants one calls UnlockAchi, which reports it to
// the game service at 100 % (repeats are the service's to ignore) and tells the listeners
// of `achievementUnlocked`. Entry a of `achiIDs` names achievement a on the services.
#include <array>
#include <string>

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

    struct achiID {
        std::string steamID;    // not used by the game
        std::string androidID;  // the game service's identifier
    };
    std::array<achiID, kAchievementCount> achiIDs;

    // The table as the game service's identifiers stand now (they are settings).
    static std::array<achiID, kAchievementCount> DefaultIDs();

    void UnlockAchi(int _index);

    // The income achievements 16–24: one for each threshold the money is above (strictly),
    // from 10^6 up by factors of 10^6; the first threshold not exceeded ends the check.
    void CheckAchis();

    void Awake() override;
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

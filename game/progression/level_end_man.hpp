#pragma once
// The story checks at the end of a level. The stories arrive with their own work; until
// then a level's end tells no story and holds nothing.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace game {

class LevelEndMan : public engine::Component {
public:
    static inline LevelEndMan* instance = nullptr;

    // The next won level must tell the next last story; a story boss's death sets it.
    bool forceNextSpeech = false;

    // After the planet's death: the story step for a lost level, if any. None yet.
    void LevelFailCheck() {}
    // After a won level: whether a story step holds the game between levels. None yet.
    bool LevelWinCheck(bool /*levelWon*/) { return false; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

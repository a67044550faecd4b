#pragma once
// The story checks at the end of a level. A won level (and a planet landed on) tells the
// planet's story by planet and level until that story is over; then the last stories follow
// one by one at random won levels, and from the final stretch on at every one. A lost level
// may bring advice that opens the menu section it talks about. Each step may open menu
// sections, light buttons, grant achievements and call the next story boss.
#include <functional>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/story_steps.hpp"

namespace game {

class ProgressManager;
class SpeechManager;

class LevelEndMan : public engine::Component {
public:
    static inline LevelEndMan* instance = nullptr;

    // The advice after a defeat, by its place among the Other speeches: the first defeat
    // past level 0, and the first from level kRepairAdviceFrom on.
    static constexpr int kFirstDefeatAdvice = 0;
    static constexpr int kRepairAdvice = 4;
    static constexpr int kRepairAdviceFrom = 4;

    // The menu-section unlocker.
    engine::Ref<ProgressManager> progressManager;
    // The next won level must tell the next last story; a story boss's death sets it.
    bool forceNextSpeech = false;
    // Opens the credits; run when the goodbye has been read. Empty while the game has no
    // credits to show.
    std::function<void()> openCredits;

    // After a won level (`onActualWin`) or a planet landed on: whether a story step
    // happened, so the game holds between levels.
    bool LevelWinCheck(bool onActualWin);
    // After the planet's death: the advice for a lost level, once each.
    void LevelFailCheck();
    // Tells Story `_index` and moves the last stories on by one.
    void PlayLastStories(int _index);
    SpeechManager* SpeechMan() const;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool PlanetStory(int planet, int level);
    bool LastStory();
    void Run(const story_steps::PlanetStep& step);
    void Unlock(int block);
    void Goodbye();

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game

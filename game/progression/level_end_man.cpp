/*
 * Decides what follows a finished level. A win plays either one of the last stories, taken in
 * order by an index in the save, or the step that a table holds for this planet and level. Each
 * step starts its speech first and then applies its effects, such as a boss, an achievement, an
 * unlock or money. A defeat goes another way and offers at most one piece of advice.
 */
#include "game/progression/level_end_man.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/save_ranges.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/music_player.hpp"

namespace game {

namespace {

using story_steps::kNone;
using story_steps::LastEffect;

static_assert(story_steps::kLastSteps.size() == kLastStories,
              "the save holds lastStoryIndex to the number of last stories");

int PlanetNumber() {
    return DataMan::instance ? DataMan::instance->planetData.planetLevel : 0;
}

// `kNone` marks an empty table field, so callers can pass their fields on unchecked.
void Achieve(int a) {
    if (a != kNone && AchiMan::instance) AchiMan::instance->UnlockAchi(a);
}

void Glow(int g) {
    if (g != kNone) GlowUI::SetGlow(g, true);
}

}  // namespace

// A speech manager on the same object comes before the global one; the result can still be null.
SpeechManager* LevelEndMan::SpeechMan() const {
    if (SpeechManager* own = gameObject().GetComponent<SpeechManager>()) return own;
    return SpeechManager::instance;
}

bool LevelEndMan::LevelWinCheck(bool onActualWin) {
    if (AchiMan::instance) AchiMan::instance->CheckAchis();
    const int level = DataMan::Data().currentLevel;
    // Without a level manager the Ark counts as available at 10, so its buttons light when the
    // current level is 11.
    const int arkAt = LevelMan::instance ? LevelMan::instance->ArkAvailableAt() : 10;
    // The Ark can launch from here: its buttons light again even if they were dismissed.
    if (level == arkAt + 1) {
        GlowUI::SetGlow(GlowUI::kArkButton, true);
        GlowUI::SetGlow(GlowUI::kArkLaunch, true);
    }
    // Last stories need an actual win; other calls go straight to the planet's table. When the
    // chance fails and nothing forces a story, the table is used as well.
    if (DataMan::Data().lastStoryPlayed && onActualWin) {
        // The chance is drawn first, whatever else would force the story.
        const bool chance = TovikLibrary::RandomChance(BalanceVars::story_LevelMod);
        if (chance || forceNextSpeech ||
            DataMan::Data().lastStoryIndex >= story_steps::kFinalStretch)
            return LastStory();
    }
    return PlanetStory(PlanetNumber(), level);
}

bool LevelEndMan::LastStory() {
    OtherData& data = DataMan::Data();
    engine::Log::Info("Playing story: ", data.lastStoryIndex);
    // The force is spent even if the index turns out to be past the last story.
    forceNextSpeech = false;
    // Copied because `PlayLastStories` advances the saved index. With 3 saved, the story at offset
    // 3 plays, the effect comes from step 3, and 4 is left in the save.
    const int index = data.lastStoryIndex;
    if (index < 0 || index >= static_cast<int>(story_steps::kLastSteps.size())) return false;
    PlayLastStories(index + story_steps::kFirstLastStory);
    const story_steps::LastStep& step = story_steps::kLastSteps[static_cast<std::size_t>(index)];
    LevelMan* level = LevelMan::instance;
    switch (step.effect) {
        case LastEffect::None:
            break;
        // The meaning of `value` depends on the effect: a boss level here, an achievement number
        // or a multiplier in other cases.
        case LastEffect::Boss:
            if (DataMan::instance)
                DataMan::instance->SetCurrentBossLevel(static_cast<int>(step.value));
            break;
        case LastEffect::Achievement:
            Achieve(static_cast<int>(step.value));
            break;
        case LastEffect::MoneyTimes:
            if (level) level->SetMoney(level->Money() * MegaInt(step.value));
            break;
        case LastEffect::SettlersTimes:
            if (level) level->SetCitizens(level->Citizens() * MegaInt(step.value));
            break;
        // Adds to the balance where `MoneyTimes` replaces it: with 100 in hand and a value of 2,
        // `MoneyTimes` sets 200, while this case adds 200.
        case LastEffect::IncomeOfMoney:
            if (level) level->AddMoney(level->Money() * MegaInt(step.value));
            break;
        case LastEffect::Goodbye:
            Achieve(static_cast<int>(step.value));
            Goodbye();
            break;
    }
    return true;
}

void LevelEndMan::Goodbye() {
    // Without a music player the paused state is written straight to the game data.
    if (MusicPlayer* music = MusicPlayer::instance)
        music->SetCurrentPlayState(PlayState::paused);
    else
        DataMan::Data().currentPlayState = PlayState::paused;
    // The speech has already been started by `LastStory`, so the credits are hung on the end of
    // speech instead of opening over it.
    if (openCredits) TextBoxMan::EndSpeechAction.Add(openCredits);
}

void LevelEndMan::PlayLastStories(int _index) {
    if (SpeechManager* speeches = SpeechMan()) speeches->PlaySpeech(_index, SpeechType::Story);
    // The index moves on even when no speech manager was found, so the sequence cannot stall on
    // one story.
    DataMan::Data().lastStoryIndex += 1;
}

bool LevelEndMan::PlanetStory(int planet, int level) {
    // Planets past the story report true although nothing is played.
    if (planet >= story_steps::kPlanetsBeyondTheStory) return true;
    // The first row matching both numbers wins, so a second row for the same planet and level
    // would never run.
    for (const story_steps::PlanetStep& step : story_steps::kPlanetSteps)
        if (step.planet == planet && step.level == level) {
            Run(step);
            return true;
        }
    return false;
}

void LevelEndMan::Run(const story_steps::PlanetStep& step) {
    if (SpeechManager* speeches = SpeechMan()) speeches->PlaySpeech(step.story, SpeechType::Story);
    Achieve(step.achievement);
    for (int block : step.unlocks) Unlock(block);
    for (int glow : step.glows) Glow(glow);
    if (step.boss > 0 && DataMan::instance) DataMan::instance->SetCurrentBossLevel(step.boss);
    // `LevelWinCheck` tested this flag before reaching here, so the last stories can begin at the
    // next actual win at the earliest. Nothing here clears it again.
    if (step.lastStoryPlayed) DataMan::Data().lastStoryPlayed = true;
}

void LevelEndMan::Unlock(int block) {
    if (block == kNone) return;
    // The assigned manager is preferred, then the global one; with neither, the unlock is dropped.
    ProgressManager* progress = progressManager.Get();
    if (!progress) progress = ProgressManager::instance;
    if (progress) progress->UnlockBlock(block);
}

void LevelEndMan::LevelFailCheck() {
    const int level = DataMan::Data().currentLevel;
    SpeechManager* speeches = SpeechMan();
    if (!speeches) return;
    // The answer of `PlaySpeech` steers the choice: true unlocks the reactor and ends the check,
    // false lets the repair advice have its turn. Level 0 skips this first advice.
    if (level > 0 && speeches->PlaySpeech(kFirstDefeatAdvice, SpeechType::Other)) {
        Unlock(ProgressManager::kReactorBlock);
        GlowUI::SetGlow(GlowUI::kReactor, true);
        return;
    }
    if (level >= kRepairAdviceFrom && speeches->PlaySpeech(kRepairAdvice, SpeechType::Other)) {
        Unlock(ProgressManager::kColliderBlock);
        GlowUI::SetGlow(GlowUI::kCollider, true);
    }
}

}  // namespace game

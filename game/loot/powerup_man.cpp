/*
 * Moves charge counts between the live powerups and the saved data, and runs the two fades of the
 * powerup display. Between OnEnable and OnDisable the level's events drive it: a win copies the
 * live counts into the save, a loss copies the save back over them, and a stop zeroes the timers.
 * Both copies match by position, so the order of `powerups` has to stay the same from one save to
 * the next load. Each fade is a coroutine with its own handle, and a new request stops the one
 * before it.
 */
#include "game/loot/powerup_man.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/loot/powerup.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void PowerupMan::OnEnable() {
    winToken_ = LevelMan::LvWin.Subscribe([this] { SaveQuants(); });
    failToken_ = LevelMan::LvFail.Subscribe([this] { LoadQuants(); });
    stopToken_ = LevelMan::LvStop.Subscribe([this] { StopPowerups(); });
}

void PowerupMan::OnDisable() {
    LevelMan::LvWin.Unsubscribe(winToken_);
    LevelMan::LvFail.Unsubscribe(failToken_);
    LevelMan::LvStop.Unsubscribe(stopToken_);
}

// --- Charges ---------------------------------------------------------------------------

Powerup* PowerupMan::GetRandomPower() {
    std::vector<Powerup*> open;
    // Empty slots and full powerups never enter the draw, so the caller gets a powerup with room
    // for a charge or null.
    for (const engine::Ref<Powerup>& p : powerups)
        if (p && p->quant < p->maxQuant) open.push_back(p.Get());
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

// Null is accepted because GetRandomPower returns it when nothing has room; AddRandom then does
// nothing.
void PowerupMan::AddCharge(Powerup* p) {
    if (p) p->SetQuant(p->quant + 1);
}

void PowerupMan::SaveQuants() {
    std::vector<int> counts;
    // An empty slot still writes a 0, otherwise the counts after it would shift to the wrong
    // powerup.
    for (const engine::Ref<Powerup>& p : powerups) counts.push_back(p ? p->quant : 0);
    DataMan::Data().powerupQuants = std::move(counts);
}

void PowerupMan::LoadQuants() {
    const std::vector<int>& saved = DataMan::Data().powerupQuants;
    // The saved list may be shorter than `powerups`, as with an empty save: a saved {2, 1} sets
    // four powerups to 2, 1, 0 and 0.
    for (std::size_t i = 0; i < powerups.size(); ++i)
        if (Powerup* p = powerups[i].Get()) p->SetQuant(i < saved.size() ? saved[i] : 0);
    FadeCanvas(false);
}

void PowerupMan::EmptyQuants() {
    for (const engine::Ref<Powerup>& p : powerups)
        if (p) p->SetQuant(0);
    // Saved at once, so a level lost later cannot bring the old counts back.
    SaveQuants();
}

void PowerupMan::StopPowerups() {
    for (const engine::Ref<Powerup>& p : powerups)
        if (p) p->timer = 0.0f;
}

// --- The bar and the name ---------------------------------------------------------------------

void PowerupMan::SetBar(bool isActive) {
    engine::CanvasGroup* bar = cgrpMain.Get();
    if (!bar) return;
    bar->SetBlocksRaycasts(isActive);
    bar->SetInteractable(isActive);
    bar->SetAlpha(isActive ? 1.0f : 0.0f);
}

void PowerupMan::FadeCanvas(bool isActive) {
    // Two fades running together would pull the alpha in opposite directions, so the earlier one
    // ends first.
    StopCoroutine(fadeCanvasRoutine_);
    if (!gameObject().ActiveInHierarchy()) {
        SetBar(isActive);
        return;
    }
    fadeCanvasRoutine_ = StartCoroutine(FadeCanvasCroute(isActive));
}

engine::Routine PowerupMan::FadeCanvasCroute(bool isActive) {
    engine::CanvasGroup* bar = cgrpMain.Get();
    if (!bar) co_return;
    // The bar takes no input while it fades, in either direction; SetBar turns input back on at
    // the end if the bar is shown.
    bar->SetBlocksRaycasts(false);
    bar->SetInteractable(false);
    const float sign = isActive ? 1.0f : -1.0f;
    float elapsed = 0.0f;
    // The expression maps alpha 0 to -1 and alpha 1 to 1, so it equals `sign` at the goal. The
    // time limit ends the loop if a step misses that exact value. The bar is tested again on each
    // pass because it may go away between frames.
    while (cgrpMain && (cgrpMain->Alpha() - 0.5f) * 2.0f != sign && elapsed <= kBarFade) {
        cgrpMain->SetAlpha(cgrpMain->Alpha() + engine::Time::deltaTime * sign / kBarFade);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    SetBar(isActive);
}

void PowerupMan::FadeText(std::string txt) {
    StopCoroutine(lastRoutineText);
    lastRoutineText = StartCoroutine(FadeTextCroute(std::move(txt)));
}

engine::Routine PowerupMan::FadeTextCroute(std::string txt) {
    if (!PowerupNameDisplay) co_return;
    PowerupNameDisplay->SetAlpha(0.0f);
    if (engine::Text* t = nameText.Get()) t->text = txt;
    // At 2 per second the name takes about half a second to appear, and the same to vanish after
    // the hold.
    while (PowerupNameDisplay && PowerupNameDisplay->Alpha() < 1.0f) {
        PowerupNameDisplay->SetAlpha(PowerupNameDisplay->Alpha() + 2.0f * engine::Time::deltaTime);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(kNameHold);
    while (PowerupNameDisplay && PowerupNameDisplay->Alpha() > 0.0f) {
        PowerupNameDisplay->SetAlpha(PowerupNameDisplay->Alpha() - 2.0f * engine::Time::deltaTime);
        co_await engine::NextFrame();
    }
}

}  // namespace game

/*
 * Keeps the charge count, its pips and the button in step, and turns a press into a running
 * effect. SetQuant and SetActive both end in ChangeBtnState, so the button follows either change.
 * Action checks CanUse, spends a charge and starts ActionCroute; that coroutine has to call
 * SetActive(true) at its start and SetActive(false) at its end, or the powerup would stay open to
 * a second use or stay locked.
 */
#include "game/loot/powerup.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// The class name without its namespace, as the log line names the kind.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence the release through free.
    std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A failed demangling leaves the raw type name; otherwise game::pow_Bolt becomes pow_Bolt.
    std::string name = status == 0 && full ? full.get() : type.name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

void Powerup::SetPips(std::vector<engine::Ref<engine::CanvasGroup>> pips) {
    quantImage_ = std::move(pips);
    // The limit has to be set first, as SetQuant clamps to it; with no pips the count becomes 0.
    maxQuant = static_cast<int>(quantImage_.size());
    SetQuant(quant);
}

void Powerup::SetQuant(int value) {
    quant = std::clamp(value, 0, maxQuant);
    // With quant 2 of 4, pips 0 and 1 are full and pips 2 and 3 faint.
    for (std::size_t i = 0; i < quantImage_.size(); ++i)
        if (engine::CanvasGroup* pip = quantImage_[i].Get())
            pip->SetAlpha(static_cast<int>(i) < quant ? 1.0f : kPipEmptyAlpha);
    ChangeBtnState();
}

void Powerup::SetActive(bool value) {
    active = value;
    ChangeBtnState();
}

void Powerup::ChangeBtnState() {
    engine::CanvasGroup* button = btnAction.Get();
    if (!button) return;
    button->SetInteractable(BtnState());
    button->SetAlpha(active || quant <= 0 ? kDimmedAlpha : 1.0f);
}

bool Powerup::CanUse() const {
    return BtnState() && LevelMan::instance && LevelMan::instance->InLevel();
}

void Powerup::Update() {
    // While paused the keys belong to the pause menu.
    if (!axisCode.empty() && !PauseMenu::Paused() && engine::Input::GetButtonDown(axisCode))
        Action();
}

void Powerup::Action() {
    if (!CanUse()) return;
    SetQuant(quant - 1);
    if (powerupMan) {
        ++powerupMan->powerupsUsed;
        powerupMan->FadeText(powerName);
    }
    StartCoroutine(ActionCroute());
}

engine::AudioSource* Powerup::PlayEffect(std::string_view clip, float lo, float hi) {
    SoundPlayer* player = SoundPlayer::Master();
    return player
               ? player->PlayNamed(clip, SoundPlayer::effect, engine::Random::Range(lo, hi), 1.0f)
               : nullptr;
}

engine::Routine Powerup::ActionCroute() {
    SetActive(true);
    co_await engine::WaitSeconds(2.0f);
    engine::Log::Error("NO POWER SET ON ", ClassName(typeid(*this)));
    SetActive(false);
}

}  // namespace game

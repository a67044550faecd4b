/*
 * Runs the Ark's shop, where settlers buy permanent upgrades, and the launch that carries the
 * colony to the next planet. A purchase goes from a selected index through the price check to
 * UnlockUpgrade, which applies the effect; Load replays the saved upgrades through that same
 * method. Buttons, upgrade records and saved flags share one index, so their order must stay the
 * same. The launch takes two presses and then runs as a timed routine, with launching_ set until
 * the move is done.
 */
#include "game/shops/ark_upgrade_man.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Unlocking the money-per-income slot earns an achievement.
constexpr int kIncomeSlot = 8;
constexpr int kIncomeAchievement = 26;

void SetText(engine::GameObject& button, const char* name, const std::string& text) {
    if (engine::GameObject* o = button.FindChild(name))
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace

// The level manager's count is used while there is one, and the saved data otherwise. SetSettlers
// makes the same choice, so that a purchase reads and writes the same number.
MegaInt ArkUpgradeMan::Settlers() {
    return LevelMan::instance ? LevelMan::instance->Citizens() : DataMan::Data().citizens;
}

void ArkUpgradeMan::SetSettlers(MegaInt v) {
    if (LevelMan::instance)
        LevelMan::instance->SetCitizens(v);
    else
        DataMan::Data().citizens = v;
}

void ArkUpgradeMan::Awake() {
    instance = this;
}

void ArkUpgradeMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* ArkUpgradeMan::Child(const char* path) const {
    return menu ? menu->Find(path) : nullptr;
}

void ArkUpgradeMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

void ArkUpgradeMan::CoreSays(const std::string& text) {
    if (TextBoxMan::instance) TextBoxMan::instance->SingleSpeech(Speaker::Core, text, 0.0f, 0.0f);
}

// The canvas group sits on the label's parent, the button itself, so dimming it dims the whole
// button.
engine::CanvasGroup* ArkUpgradeMan::BuyGroup() const {
    if (!textBuyBtn) return nullptr;
    engine::Transform* parent = textBuyBtn->transform().Parent();
    return parent ? parent->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

// The flag is set even when the menu has no warning object, so BtnLaunch still needs its two
// presses.
void ArkUpgradeMan::SetLaunchWarning(bool on) {
    launchWarning_ = on;
    if (engine::GameObject* warn = Child("LaunchMenu/Warn")) warn->SetActive(on);
}

// --- Prices ------------------------------------------------------------------------------

MegaInt ArkUpgradeMan::GetCostAtIndex(int index) {
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeArk_CostInit),
                              BalanceVars::upgradeArk_CostMult, index);
}

std::string ArkUpgradeMan::GetCostAtIndexAsString(int index) {
    return AmountText(GetCostAtIndex(index)) + " Settlers";
}

// --- The upgrade list --------------------------------------------------------------------

void ArkUpgradeMan::InitStructureList() {
    engine::GameObject* holder = Child("UpgradeButtons/Holder/HolderActual");
    // Cleared before the early return, so that buttons left over from an earlier list are not used
    // when no new one can be built.
    buttons.clear();
    if (!holder || !buttonPrefab) return;
    for (engine::Transform* child : holder->transform().Children())
        scene().Destroy(child->gameObject());
    const int count = static_cast<int>(arkUpgrades.size());
    for (int j = 0; j < count; ++j) {
        const ArkUpgrade& record = arkUpgrades[static_cast<std::size_t>(j)];
        engine::GameObject& b = scene().Instantiate(buttonPrefab, &holder->transform());
        b.name = "SelectButton" + std::to_string(j);
        if (placeButton) placeButton(b, j, count);
        // Added even when the button has no canvas group, to keep entry j matched to upgrade j.
        buttons.emplace_back(b.GetComponent<engine::CanvasGroup>());
        if (auto* click = b.GetComponentInChildren<engine::Button>(true))
            click->onClick.Subscribe([j] {
                if (instance) instance->SetNewSelection(j);
            });
        SetText(b, "Name", record.name);
        SetText(b, "Description", record.description);
        SetText(b, "Price", GetCostAtIndexAsString(j));
    }
}

// The state with nothing chosen: -1 makes Quote return no value and BtnAttemptBuy do nothing.
void ArkUpgradeMan::SetNewSelection() {
    if (engine::CanvasGroup* buy = BuyGroup()) {
        buy->SetInteractable(false);
        buy->SetAlpha(0.5f);
    }
    if (textBuyBtn) textBuyBtn->text = kSelectText;
    currentSelection = -1;
}

// The index must not be negative, since Quote would then have no value to read. The buy button is
// enabled even when the price is too high; the label says so and BtnAttemptBuy refuses.
void ArkUpgradeMan::SetNewSelection(int index) {
    PlaySound(soundSelect);
    if (engine::CanvasGroup* buy = BuyGroup()) {
        buy->SetInteractable(true);
        buy->SetAlpha(1.0f);
    }
    currentSelection = index;
    if (textBuyBtn) textBuyBtn->text = Quote()->text;
}

// The settlers must exceed the price, the same rule BtnAttemptBuy applies: with 100 settlers a
// price of 99 can be paid and one of 100 cannot.
std::optional<PriceQuote> ArkUpgradeMan::Quote() const {
    if (currentSelection < 0) return std::nullopt;
    const MegaInt price = GetCostAtIndex(currentSelection);
    if (price < Settlers()) return PriceQuote{"Purchase:\n" + AmountText(price), true};
    return PriceQuote{kNotEnoughText, false};
}

bool ArkUpgradeMan::Unlocked(int index) const {
    return index >= 0 && index < static_cast<int>(arkUpgrades.size()) &&
           arkUpgrades[static_cast<std::size_t>(index)].unlocked;
}

// A negative select means the current selection, as BtnAttemptBuy uses it; Load passes real
// indices. Nothing here tests whether the upgrade is already unlocked, so callers must ensure it
// is not, or the total would count it twice.
void ArkUpgradeMan::UnlockUpgrade(int select) {
    if (select >= 0)
        currentSelection = select;
    else
        select = currentSelection;
    if (select < 0 || select >= static_cast<int>(arkUpgrades.size())) return;
    const auto at = static_cast<std::size_t>(select);
    if (at < buttons.size())
        if (engine::CanvasGroup* g = buttons[at].Get()) {
            g->SetInteractable(false);
            g->SetBlocksRaycasts(false);
            g->SetAlpha(0.1f);
        }
    // The effect is applied only where the balance table has a value for this index; otherwise the
    // multiplier keeps the 1 that Load gave it.
    arkUpgrades[at].unlocked = true;
    if (at < BalanceVars::upgradeArk_UpgradeVals.size())
        ArkUpgrades[at] = BalanceVars::upgradeArk_UpgradeVals[at];
    if (select == kIncomeSlot && AchiMan::instance)
        AchiMan::instance->UnlockAchi(kIncomeAchievement);
    // The fleet's bullets hit harder from the next shot on.
    if (select == 0 && EnemiesMan::instance) EnemiesMan::instance->SetDamagePerPlayerBullet();
    ++totoalUnlockedUpgrades;
    // Drops the selection, so a second press on the buy button cannot act on the upgrade just
    // bought.
    SetNewSelection();
}

// The satellite's level starts at 1: with 3 of 10 upgrades bought it is set to level 4 of 10. The
// record count stands in when no buttons were built.
void ArkUpgradeMan::LevelSat() {
    SatelliteMan::SetLevel(SatelliteMan::ark, totoalUnlockedUpgrades + 1,
                           static_cast<int>(buttons.empty() ? arkUpgrades.size() : buttons.size()));
}

void ArkUpgradeMan::BtnAttemptBuy() {
    if (currentSelection < 0 || Unlocked(currentSelection)) return;
    const MegaInt price = GetCostAtIndex(currentSelection);
    if (!(price < Settlers())) {
        PlaySound(soundBuyFail);
        RefusalShake::PlayOnParentOf(textBuyBtn.Get());
        return;
    }
    // Payment comes before the unlock, which clears the selection, and Save comes after it because
    // it copies the unlocked flags. With 250 settlers and a price of 100, 150 remain.
    SetSettlers(Settlers() - price);
    UnlockUpgrade(-1);
    LevelSat();
    Save();
    PlaySound(soundBuySuccess);
}

// --- Saving ------------------------------------------------------------------------------

void ArkUpgradeMan::Save() {
    // Only refreshes the list held in the game data; it does not ask the data manager to save.
    std::vector<bool>& states = DataMan::Data().arkUpgradeStatuses;
    states.clear();
    for (const ArkUpgrade& u : arkUpgrades) states.push_back(u.unlocked);
}

void ArkUpgradeMan::Load(const std::vector<bool>& states) {
    // From scratch, so a second load counts nothing twice.
    for (ArkUpgrade& u : arkUpgrades) u.unlocked = false;
    ArkUpgrades.fill(1.0f);
    totoalUnlockedUpgrades = 0;
    // The buttons must exist before the unlocks below, which dim the bought ones. Extra saved
    // flags are ignored and missing ones leave their upgrades locked. Unlocking does not call
    // Save, so states may be the stored list itself.
    InitStructureList();
    for (std::size_t i = 0; i < states.size() && i < arkUpgrades.size(); ++i)
        if (states[i]) UnlockUpgrade(static_cast<int>(i));
    LevelSat();
    SwitchMenu(false);
    SetLaunchWarning(false);
    SetNewSelection();
}

// --- The launch --------------------------------------------------------------------------

std::string ArkUpgradeMan::LaunchStatus() {
    const LevelMan* level = LevelMan::instance;
    if (!level) return {};
    const int availableAt = level->ArkAvailableAt();
    const std::string boarding = "\nSettlers ready to board: " + AmountText(level->CitizensAwait());
    // Uses the same strict test as BtnLaunch, so the text and the button agree: if the window
    // needs wave 10, level 10 still waits and level 11 is open.
    if (level->Level() > availableAt)
        return "Launch window open: wave " + std::to_string(availableAt) + " survived" + boarding;
    return "Launch window opens after wave " + std::to_string(availableAt) + " (now at level " +
           std::to_string(level->Level()) + ")" + boarding;
}

// Shows either the launch panel or the upgrade list, never both. The status text is written on
// opening and does not follow later changes while the panel stays up.
void ArkUpgradeMan::SwitchMenu(bool open) {
    launchMenuOpen = open;
    if (open && txtLaunchStatus) txtLaunchStatus->text = LaunchStatus();
    if (engine::GameObject* launch = Child("LaunchMenu")) launch->SetActive(open);
    if (engine::GameObject* list = Child("UpgradeButtons")) list->SetActive(!open);
}

void ArkUpgradeMan::BtnResetMenus() {
    SwitchMenu(false);
    SetLaunchWarning(false);
}

void ArkUpgradeMan::BtnLaunch() {
    const LevelMan* level = LevelMan::instance;
    if (!level || launching_) return;
    const int availableAt = level->ArkAvailableAt();
    if (level->Level() <= availableAt) {
        CoreSays(kTooEarlyText + std::to_string(availableAt));
        return;
    }
    // The warning is armed even during a level. The refusal below leaves it armed, so one press
    // after the level ends is enough unless the menus were reset in between.
    if (!launchWarning_) {
        SetLaunchWarning(true);
        PlaySound(soundBuyFail);
        return;
    }
    if (level->InLevel()) {
        PlaySound(soundBuyFail);
        CoreSays(kUnderAttackText);
        return;
    }
    PlaySound(soundSelect);
    StartCoroutine(FinalLaunch());
}

engine::Routine ArkUpgradeMan::FinalLaunch() {
    // Set before the wait, so that further presses on the launch button are ignored until the
    // routine ends.
    launching_ = true;
    if (ProgressManager::instance)
        ProgressManager::instance->UnlockBlock(ProgressManager::kArkUpgradesBlock);
    engine::Ref<engine::CanvasGroup> menus = menuGroup;
    if (LevelMan::instance)
        if (PayoutUIMan* payouts = LevelMan::instance->payoutUIMan.Get()) payouts->ResetPayouts();
    // Transparency alone would leave the menus open to presses, so input is switched off as well
    // and restored after the wait.
    if (menus) {
        menus->SetInteractable(false);
        menus->SetAlpha(0.0f);
    }
    if (SatelliteMan::instance) SatelliteMan::instance->ArkReset(kLaunchSeconds);
    co_await engine::WaitSeconds(kLaunchSeconds);
    if (menus) {
        menus->SetAlpha(1.0f);
        menus->SetInteractable(true);
    }
    // The planet number rises only now, with the move itself: a game closed while the Ark
    // glows is saved as it was, never as a new world with the old one's structures.
    if (DataMan* data = DataMan::instance) {
        data->planetData.planetLevel = NextPlanetLevel(data->planetData.planetLevel);
        // Those waiting join the banked settlers before the move: 300 banked and 50 waiting arrive
        // as 350.
        SetSettlers(data->otherData.citizens + data->otherData.citizensAwait);
        data->NextPlanet();
    }
    launching_ = false;
}

// With 5 planets, level 3 leads to 4 and 4 stays at 4. The inner max keeps the upper bound from
// dropping to -1 for an empty list, because clamp needs its bounds in order; without a planet
// manager the result is 0.
int ArkUpgradeMan::NextPlanetLevel(int current) {
    const int planets =
        PlanetMan::instance ? static_cast<int>(PlanetMan::instance->planetPrefabs.size()) : 1;
    // The last world is as far as the Ark goes: launching from it starts it afresh.
    return std::clamp(current + 1, 0, std::max(0, planets - 1));
}

}  // namespace game

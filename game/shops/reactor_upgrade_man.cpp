/*
 * Runs the reactor from the levels in the save: prices, total health and regeneration are worked
 * out from them, so a purchase raises a level and then recomputes. BuyUpgrade takes the money for
 * a single level, and BtnBuy repeats it through a bulk plan. Total health has to be set before the
 * regeneration and the planet's health, which build on it. The slider stands apart and feeds one
 * multiplier to both the enemies and the level controller.
 */
#include "game/shops/reactor_upgrade_man.hpp"

#include <charconv>
#include <cstdio>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

using Type = ReactorUpgradeMan::ReactorUpgradeTypes;

// The shortest text that reads back as `v` ("20", "12.5"); zero has no sign.
std::string Shortest(float v) {
    char buf[32];
    // Adding 0.0f turns the -0 that ResistanceLabel makes of a slider at 0 into plain 0. to_chars
    // writes no terminator, so the string is cut at the returned end.
    const auto end = std::to_chars(buf, buf + sizeof buf, v + 0.0f).ptr;
    return std::string(buf, end);
}

void ShowChild(const engine::CanvasGroup& button, const char* name, bool on) {
    if (engine::GameObject* o = button.gameObject().FindChild(name)) o->SetActive(on);
}

}  // namespace

// Returns the save's own vector, so BuyUpgrade's increment lands directly in the save data. The
// resize gives a save with fewer entries level 0 for the rest, which keeps the unchecked indexing
// elsewhere in range.
std::vector<int>& ReactorUpgradeMan::ReactorLevels() {
    std::vector<int>& levels = DataMan::Data().reactorLevels;
    if (levels.size() != kTypeCount) levels.resize(kTypeCount, 0);
    return levels;
}

int ReactorUpgradeMan::Level(ReactorUpgradeTypes type) {
    return ReactorLevels()[static_cast<std::size_t>(type)];
}

MegaInt ReactorUpgradeMan::UpgradeCost(ReactorUpgradeTypes type, int addition) {
    return CostAtLevel(type, Level(type), addition);
}

// The exponent grows by 1, 4 or 7 a level for the three types, so regeneration gets dear much
// faster: with the header's numbers all three start near 1380, and one level later they cost about
// 2277, 10230 and 45950. `addition` is a flat sum, not a number of levels.
MegaInt ReactorUpgradeMan::CostAtLevel(ReactorUpgradeTypes type, int level, int addition) {
    const int u = static_cast<int>(type);
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeReactor_CostBase),
                              BalanceVars::upgradeReactor_CostMult, level * (3 * u + 1)) +
           MegaInt(u) + MegaInt(addition);
}

// Health follows the price of the next level, so both grow by the same factor; at level 0 it is
// 1380 × 0.54, about 745.
MegaInt ReactorUpgradeMan::GetTotalHealth(int addition) {
    return UpgradeCost(ReactorUpgradeTypes::HealthTotal, addition) *
           MegaInt(BalanceVars::health_ReactorMultForTotal);
}

// Grows in equal steps from 0.5, with maxRegenSec spread over the levels up to the cap, so halfway
// there it is 1.25.
float ReactorUpgradeMan::HealthRegen() {
    return BalanceVars::upgradeReactor_maxRegenSec /
               static_cast<float>(BalanceVars::upgradeReactor_maxLevels[1]) *
               static_cast<float>(Level(ReactorUpgradeTypes::HealthRegen)) +
           0.5f;
}

float ReactorUpgradeMan::HealthRegenPerLevel() {
    return BalanceVars::upgradeReactor_maxRegenLevel /
               static_cast<float>(BalanceVars::upgradeReactor_maxLevels[2]) *
               static_cast<float>(Level(ReactorUpgradeTypes::HealthRegenAtLevel)) +
           5.0f;
}

bool ReactorUpgradeMan::AtCap(ReactorUpgradeTypes type) {
    if (type == ReactorUpgradeTypes::HealthTotal) return false;
    const auto u = static_cast<std::size_t>(type);
    return ReactorLevels()[u] >= BalanceVars::upgradeReactor_maxLevels[u];
}

void ReactorUpgradeMan::SetValues() {
    SetTotalHealth();
    SetHealthRegenPerSecond();
}

void ReactorUpgradeMan::SetTotalHealth() {
    totalHealth = GetTotalHealth(0);
    // A ship's bullet carries a share of the maximum health, so its damage is refreshed whenever
    // the total is set.
    if (EnemiesMan::instance) EnemiesMan::instance->SetDamagePerPlayerBullet();
}

void ReactorUpgradeMan::SetHealthRegenPerSecond() {
    // HealthRegen() is a percent: 100 of the divisor makes it a fraction, and the other factor of
    // 5 reduces what one addition gives. At level 0 that is 0.5 / 500 = 0.001 of the total health.
    healthRegenPerSecond = totalHealth * MegaInt(HealthRegen() / 500.0f);
}

// Only the saved value is truncated; the labels and the multiplier use v itself, so 12.5 is saved
// as 12 but acts as 1.125 until the next load.
void ReactorUpgradeMan::SetReactorSlider(float v) {
    DataMan::Data().reactorSlider = static_cast<int>(v);
    if (sliderTxtAtk) sliderTxtAtk->text = DamageLabel(v);
    if (sliderTxtDef) sliderTxtDef->text = ResistanceLabel(v);
    const float mult = 1.0f + v / 100.0f;
    if (EnemiesMan::instance) EnemiesMan::instance->reactorAttack = mult;
    if (LevelMan::instance) LevelMan::instance->reactorResistance = mult;
}

void ReactorUpgradeMan::ReactorSlider(float v) {
    SetReactorSlider(v);
    PlaySound(audSliderClick, v / 50.0f + 1.0f);
}

std::string ReactorUpgradeMan::DamageLabel(float v) {
    return "Damage\n" + Shortest(v) + "%";
}

std::string ReactorUpgradeMan::ResistanceLabel(float v) {
    return "Resistance\n" + Shortest(-v) + "%";
}

bool ReactorUpgradeMan::BuyUpgrade(ReactorUpgradeTypes type) {
    LevelMan* level = LevelMan::instance;
    if (!level || AtCap(type)) return false;
    // Read before the level goes up, since the same call would then give the following level's
    // price.
    const MegaInt price = UpgradeCost(type, 0);
    if (!(level->Money() > price)) return false;
    level->SetMoney(level->Money() - price);
    ++ReactorLevels()[static_cast<std::size_t>(type)];
    SetTotalHealth();
    SetHealthRegenPerSecond();
    UpdateButton(static_cast<int>(type));
    UpdateModel();
    if (type == ReactorUpgradeTypes::HealthTotal) {
        // totalHealth is already the new total here; lastHealth is what a continued game starts
        // from.
        level->SetHealth(level->Health() + totalHealth * MegaInt(0.5f));
        DataMan::Data().lastHealth = level->Health();
    }
    return true;
}

PriceLadder ReactorUpgradeMan::LadderOf(ReactorUpgradeTypes type) {
    const int level = Level(type);
    const int left =
        type == ReactorUpgradeTypes::HealthTotal
            ? buy_modifiers::kMaxCount
            : BalanceVars::upgradeReactor_maxLevels[static_cast<std::size_t>(type)] - level;
    // `level` is captured as it stands now, so price k keeps its meaning while BuyBulk raises the
    // saved level: from level 3, k = 2 is the price at level 5.
    return {left, [type, level](int k) { return CostAtLevel(type, level + k, 0); }};
}

std::optional<PriceQuote> ReactorUpgradeMan::Quote(BuyMode mode) const {
    if (currentSelection < 0 || currentSelection >= kTypeCount || !LevelMan::instance)
        return std::nullopt;
    // Built the same way as BtnBuy's plan, so the label shows what a click would buy.
    const BulkPlan plan = PlanBulk(LadderOf(static_cast<Type>(currentSelection)),
                                   buy_modifiers::OrderOf(mode), LevelMan::instance->Money());
    return QuotePlan(mode, plan, [](MegaInt total) { return AmountText(total); });
}

void ReactorUpgradeMan::UpdateModel() {
    if (!SatelliteMan::instance) return;
    int s = 0;
    int t = 0;
    for (int i = 0; i < kTypeCount; ++i) {
        s += ReactorLevels()[static_cast<std::size_t>(i)];
        t += BalanceVars::upgradeReactor_maxLevels[static_cast<std::size_t>(i)];
    }
    SatelliteMan::instance->SetLevel(SatelliteMan::reactor, s, t);
}

void ReactorUpgradeMan::Load(bool newLoad) {
    SetTotalHealth();
    SetHealthRegenPerSecond();
    UpdateModel();
    SetUpgradeSelected();
    for (int r = 0; r < kTypeCount; ++r) UpdateButton(r);
    if (LevelMan::instance)
        LevelMan::instance->SetHealth(newLoad ? totalHealth : DataMan::Data().lastHealth);
    // Quietly: the click belongs to the player's moves, not to loading.
    const auto saved = static_cast<float>(DataMan::Data().reactorSlider);
    if (sliderUI) sliderUI->SetValueWithoutNotify(saved);
    SetReactorSlider(sliderUI ? sliderUI->Value() : saved);
}

engine::CanvasGroup* ReactorUpgradeMan::Button(int r) const {
    if (r < 0 || r >= kTypeCount) return nullptr;
    return UpgradeButtons[static_cast<std::size_t>(r)].Get();
}

// The group is found through the label's parent, so giving BuyText another parent in the scene
// leaves the code unable to enable or disable the buy button.
engine::CanvasGroup* ReactorUpgradeMan::BuyGroup() const {
    if (!BuyText) return nullptr;
    engine::Transform* parent = BuyText->transform().Parent();
    return parent ? parent->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

void ReactorUpgradeMan::PlaySound(const std::string& name, float pitch) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general, pitch);
}

void ReactorUpgradeMan::BtnSelect(int index) {
    if (index < 0 || index >= kTypeCount) return;
    SetUpgradeSelected(index);
    PlaySound(audSelect);
}

void ReactorUpgradeMan::BtnBuy(BuyMode mode) {
    if (currentSelection < 0 || currentSelection >= kTypeCount || !LevelMan::instance) return;
    const auto type = static_cast<Type>(currentSelection);
    const BulkPlan plan =
        PlanBulk(LadderOf(type), buy_modifiers::OrderOf(mode), LevelMan::instance->Money());
    if (BuyBulk(plan, [this, type] { return BuyUpgrade(type); }) == 0) {
        PlaySound(audBuyFail);
        RefusalShake::PlayOnParentOf(BuyText.Get());
        return;
    }
    PlaySound(audBuySuccess);
    // A capped type has nothing left to sell, so the selection is dropped; otherwise selecting it
    // again puts the next level's price on the button.
    if (AtCap(type))
        SetUpgradeSelected();
    else
        SetUpgradeSelected(currentSelection);
}

bool ReactorUpgradeMan::UpdateButton(int r) {
    if (r < 0 || r >= kTypeCount) return false;
    const auto type = static_cast<Type>(r);
    // Total health has no cap, so it returns before the bought mark is touched.
    if (type == Type::HealthTotal) {
        SetUpgradeText(r, AmountText(GetTotalHealth(1)));
        return false;
    }
    char label[32];
    std::snprintf(
        label, sizeof label, "%.1f%%",
        static_cast<double>(type == Type::HealthRegen ? HealthRegen() : HealthRegenPerLevel()));
    SetUpgradeText(r, label);
    const bool capped = AtCap(type);
    SetUpgradeBought(r, capped);
    return capped;
}

void ReactorUpgradeMan::SetUpgradeText(int r, const std::string& t) {
    engine::CanvasGroup* button = Button(r);
    if (!button) return;
    if (engine::GameObject* label = button->gameObject().FindChild("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = t;
}

void ReactorUpgradeMan::SetUpgradeSelected() {
    currentSelection = -1;
    for (int r = 0; r < kTypeCount; ++r)
        if (engine::CanvasGroup* button = Button(r)) ShowChild(*button, "Selected", false);
    if (BuyText) BuyText->text = kSelectText;
    if (engine::CanvasGroup* buy = BuyGroup()) buy->SetInteractable(false);
}

void ReactorUpgradeMan::SetUpgradeSelected(int r) {
    // Clearing first leaves at most one marker lit, and an index out of range ends with nothing
    // selected.
    SetUpgradeSelected();
    if (r < 0 || r >= kTypeCount) return;
    currentSelection = r;
    if (engine::CanvasGroup* button = Button(r)) ShowChild(*button, "Selected", true);
    currentCost = UpgradeCost(static_cast<Type>(r), 0);
    if (BuyText) BuyText->text = AmountText(currentCost);
    if (engine::CanvasGroup* buy = BuyGroup()) buy->SetInteractable(true);
}

void ReactorUpgradeMan::SetUpgradeBought(int r, bool t) {
    engine::CanvasGroup* button = Button(r);
    if (!button) return;
    ShowChild(*button, "BoughtIcon", t);
    button->SetInteractable(!t);
    button->SetAlpha(t ? 0.5f : 1.0f);
}

}  // namespace game

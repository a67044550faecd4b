/*
 * Sells level skips and repairs by reading and writing LevelMan directly, so the menu texts are
 * copies that must be refreshed after a change. A press builds a price ladder, has PlanBulk count
 * the levels the money covers, and then repeats BuyLevel or BuyHealth that many times. The labels
 * are quoted from the same ladders, so ladder and single purchase must agree on price and limit.
 * Without a LevelMan the purchases refuse.
 */
#include "game/shops/collider_man.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Positions in buySounds, so both orders must match; Play does not check the range.
enum Sound { refused = 0, levelBought = 1, repairBought = 2, levelDown = 3 };

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}

MegaInt Money() {
    return LevelMan::instance ? LevelMan::instance->Money() : MegaInt();
}

// The levels a press in `mode` buys, through the single purchase `buyOne`.
int Bought(const PriceLadder& ladder, BuyMode mode, bool (*buyOne)()) {
    // The plan only sets how many times to buy: buyOne reads price and money afresh each time and
    // can still refuse.
    return BuyBulk(PlanBulk(ladder, buy_modifiers::OrderOf(mode), Money()), buyOne);
}

}  // namespace

void ColliderMan::Awake() {
    instance = this;
    if (engine::GameObject* o = gameObject().Find("Main/BuyHealth/Text"))
        if (auto* t = o->GetComponent<engine::Text>())
            t->text = "Add " + std::to_string(static_cast<int>(healthPercent * 100.0f)) + "% -";
}

// Fills the texts at once rather than leaving them stale until the next tick. The flag keeps the
// subscription single and tells OnDisable whether there is a token to give back; the callback
// holds this, so it must not outlive the component.
void ColliderMan::OnEnable() {
    UpdateUI();
    UpdateHealthCount();
    if (!subscribed_) {
        tickToken_ = LevelMan::Tick.Subscribe([this] { UpdateHealthCount(); });
        subscribed_ = true;
    }
}

void ColliderMan::OnDisable() {
    if (!subscribed_) return;
    LevelMan::Tick.Unsubscribe(tickToken_);
    subscribed_ = false;
}

void ColliderMan::OnDestroy() {
    // A newer component may already have taken over the pointer in its Awake, and that one must
    // stay registered.
    if (instance == this) instance = nullptr;
}

void ColliderMan::UpdateUI() {
    const bool inLevel = LevelMan::instance && LevelMan::instance->InLevel();
    if (cgrpMain) cgrpMain->SetActive(!inLevel);
    if (closedNotice) closedNotice->SetActive(inLevel);
    SetText(txtLevelCost, AmountText(GetCostLevel()));
    SetText(txtHealthCost, AmountText(GetCostHealth()));
    SetText(txtLevelCount, std::to_string(LevelMan::instance ? LevelMan::instance->Level() : 0));
}

void ColliderMan::UpdateHealthCount() {
    const LevelMan* level = LevelMan::instance;
    if (!level) return;
    SetText(txtHealthCount, AmountText(level->Health()) + " / " + AmountText(level->MaxHealth()));
}

void ColliderMan::Play(int sound) const {
    if (SoundPlayer* p = SoundPlayer::Master())
        p->PlayNamed(buySounds[static_cast<std::size_t>(sound)], SoundPlayer::general);
}

void ColliderMan::BtnBuyLevel(BuyMode mode) {
    const bool bought = Bought(SkipLadder(), mode, &BuyLevel) > 0;
    Play(bought ? levelBought : refused);
    if (!bought) RefusalShake::PlayOnParentOf(txtLevelCost.Get());
    UpdateUI();
}

void ColliderMan::BtnBuyHealth(BuyMode mode) {
    const bool bought = Bought(RepairLadder(), mode, &BuyHealth) > 0;
    Play(bought ? repairBought : refused);
    if (!bought) RefusalShake::PlayOnParentOf(txtHealthCost.Get());
    UpdateUI();
    // UpdateUI does not touch the health text, which would otherwise show the old health until the
    // next tick.
    UpdateHealthCount();
}

PriceLadder ColliderMan::SkipLadder() {
    const int level = LevelMan::instance ? LevelMan::instance->Level() : 0;
    // The level is captured once and k counts up from it: at level 7, k = 0 prices level 7 and k =
    // 1 level 8, just what GetCostLevel returns after each SetLevel in BuyLevel.
    return {buy_modifiers::kMaxCount, [level](int k) {
                return EnemiesMan::EnemyHealthAtLevel(level + k) *
                       MegaInt(BalanceVars::level_CostToSkipMult);
            }};
}

PriceLadder ColliderMan::RepairLadder() {
    const LevelMan* level = LevelMan::instance;
    if (!level) return {};
    // As the repairs themselves fill it: a fifth of the maximum each, never past it.
    const MegaInt max = level->MaxHealth();
    MegaInt health = level->Health();
    int left = 0;
    // A last, partial repair counts as a whole one: at 50 of 100 health the steps reach 70, 90 and
    // 110, so three are left. The second test bounds the loop.
    while (health < max && left < buy_modifiers::kMaxCount) {
        health = health + max * MegaInt(healthPercent);
        ++left;
    }
    // Depends on the maximum alone, so it stays the same as health rises and can be read once for
    // the whole ladder.
    const MegaInt price = GetCostHealth();
    return {left, [price](int) { return price; }};
}

PriceQuote ColliderMan::QuoteSkip(BuyMode mode) {
    return QuotePlan(mode, PlanBulk(SkipLadder(), buy_modifiers::OrderOf(mode), Money()),
                     [](MegaInt total) { return AmountText(total); });
}

PriceQuote ColliderMan::QuoteRepair(BuyMode mode) {
    // An empty ladder would give a plan with a count of 0 and no price, hence the separate answer
    // below.
    const PriceLadder repairs = RepairLadder();
    // At full health the label keeps the price of one repair, refused.
    if (repairs.left == 0) return {AmountText(GetCostHealth()), false};
    return QuotePlan(mode, PlanBulk(repairs, buy_modifiers::OrderOf(mode), Money()),
                     [](MegaInt total) { return AmountText(total); });
}

void ColliderMan::BtnLevelDown() {
    if (LevelDown()) Play(levelDown);
    UpdateUI();
}

MegaInt ColliderMan::GetCostLevel() {
    const int level = LevelMan::instance ? LevelMan::instance->Level() : 0;
    return EnemiesMan::EnemyHealthAtLevel(level) * MegaInt(BalanceVars::level_CostToSkipMult);
}

MegaInt ColliderMan::GetCostHealth() {
    const MegaInt max = LevelMan::instance ? LevelMan::instance->MaxHealth() : MegaInt(0);
    return max * MegaInt(healthPercent * BalanceVars::health_ColliderMultForHeal);
}

bool ColliderMan::BuyLevel() {
    LevelMan* level = LevelMan::instance;
    if (!level) return false;
    const MegaInt price = GetCostLevel();
    if (!(level->Money() > price)) return false;
    level->SetMoney(level->Money() - price);
    level->SetLevel(level->Level() + 1);
    return true;
}

bool ColliderMan::BuyHealth() {
    LevelMan* level = LevelMan::instance;
    if (!level) return false;
    const MegaInt price = GetCostHealth();
    const MegaInt max = level->MaxHealth();
    // Money equal to the price is refused, as in PlanBulk; the health test stops a run of repairs
    // once the planet is whole.
    if (!(level->Money() > price) || !(level->Health() < max)) return false;
    level->SetMoney(level->Money() - price);
    level->SetHealth(level->Health() + max * MegaInt(healthPercent));
    return true;
}

// Returns false at level 0, which is how BtnLevelDown knows to play nothing.
bool ColliderMan::LevelDown() {
    LevelMan* level = LevelMan::instance;
    if (!level || level->Level() <= 0) return false;
    level->SetLevel(level->Level() - 1);
    return true;
}

}  // namespace game

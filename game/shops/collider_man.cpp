#include "game/shops/collider_man.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

enum Sound { refused = 0, levelBought = 1, repairBought = 2, levelDown = 3 };

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}

}  // namespace

void ColliderMan::Awake() {
    instance = this;
    if (engine::GameObject* o = gameObject().Find("Main/BuyHealth/Text"))
        if (auto* t = o->GetComponent<engine::Text>())
            t->text = "Add " + std::to_string(static_cast<int>(healthPercent * 100.0f)) + "% -";
}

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

void ColliderMan::BtnBuyLevel() {
    Play(BuyLevel() ? levelBought : refused);
    UpdateUI();
}

void ColliderMan::BtnBuyHealth() {
    Play(BuyHealth() ? repairBought : refused);
    UpdateUI();
    UpdateHealthCount();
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
    if (!(level->Money() > price) || !(level->Health() < max)) return false;
    level->SetMoney(level->Money() - price);
    level->SetHealth(level->Health() + max * MegaInt(healthPercent));
    return true;
}

bool ColliderMan::LevelDown() {
    LevelMan* level = LevelMan::instance;
    if (!level || level->Level() <= 0) return false;
    level->SetLevel(level->Level() - 1);
    return true;
}

}  // namespace game

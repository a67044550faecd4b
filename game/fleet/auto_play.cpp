#include "game/fleet/auto_play.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/fleet/control_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/spending_policy.hpp"

namespace game {

// The level controller has loaded the save by now: its hold switch is overridden here.
void AutoPlay::Start() {
    if (EnemiesMan* enemies = EnemiesMan::instance) enemies->SetHoldNextLevel(false);
    SwitchOn();
}

void AutoPlay::SwitchOn() {
    if (UIMan* ui = UIMan::instance)
        ui->SetAutoFire(true);
    else if (ControlMan* controls = ControlMan::instance)
        controls->autoFire = true;
}

void AutoPlay::Update() {
    if (ControlMan* controls = ControlMan::instance; controls && !controls->autoFire) SwitchOn();

    if (TextBoxMan* box = TextBoxMan::instance; box && box->AcceptsTaps()) {
        readTimer_ += engine::Time::deltaTime;
        if (readTimer_ >= kReadingTime) {
            readTimer_ = 0.0f;
            box->SetSpeechNext();
        }
    } else {
        readTimer_ = 0.0f;
    }

    Spend();

    EnemiesMan* enemies = EnemiesMan::instance;
    const engine::CanvasGroup* next = enemies ? enemies->nextBtnCGrp.Get() : nullptr;
    if (!next || !next->Interactable() || !next->gameObject().ActiveInHierarchy()) return;
    if (LevelMan::Alive && LevelMan::instance && !LevelMan::instance->InLevel() &&
        !enemies->spawning)
        enemies->BtnNextLeve();
}

void AutoPlay::Spend() {
    LevelMan* level = LevelMan::instance;
    PlanetMan* planet = PlanetMan::instance;
    if (!level || !planet || !LevelMan::Alive || level->InLevel()) {
        shopping_ = false;
        return;
    }
    if (!shopping_) {
        shopping_ = true;
        reserve_ = level->Money() * MegaInt(spending_policy::kReserveShare);
    }
    spending_policy::ShopState shop;
    shop.slotCount = static_cast<int>(planet->structureHolders.size());
    shop.kindCount = static_cast<int>(planet->structureTypes.size());
    shop.levels.assign(static_cast<std::size_t>(shop.kindCount), 0);
    for (int k = 0; k < shop.kindCount; ++k)
        if (const Structure* s = planet->StructureOfKind(k))
            shop.levels[static_cast<std::size_t>(k)] = s->Level();

    // Each purchase goes through the structure's level change, which records the levels
    // and the income as a purchase in the shop does.
    while (auto purchase = spending_policy::Choose(shop, level->Money(), reserve_)) {
        if (purchase->build) planet->InitSingleStructure(purchase->kind, 1);
        Structure* s = planet->StructureOfKind(purchase->kind);
        // A kind the planet would not take: nothing more to buy this round.
        if (!s) break;
        level->SetMoney(level->Money() - purchase->price);
        if (!purchase->build) s->SetLevel(s->Level() + 1);
        shop.levels[static_cast<std::size_t>(purchase->kind)] = s->Level();
    }
}

}  // namespace game

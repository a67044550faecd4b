/*
 * Turns one upgrade's bought and locked flags into the state of its button and the strength of its
 * structure. CheckLocked derives the lock, SetSelection passes an open upgrade to the manager, and
 * Unlock marks it bought and carries the tier over to the planet's structure. Unlock checks
 * neither price nor lock, so a purchase has to settle both before calling it.
 */
#include "game/shops/structure_upgrade.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/balance_vars.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/former_tree.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

namespace {

// The achievement of the former's masterpiece.
constexpr int kMasterpieceAchievement = 25;

// The manager's own planet reference wins over the global instance. The result is null when
// neither is set, so callers test it.
PlanetMan* Planet(const StructureUpgradeMan* man) {
    if (man && man->planetMan) return man->planetMan.Get();
    return PlanetMan::instance;
}

}  // namespace

StructureUpgradeMan* StructureUpgrade::StructureUpgradeManager() const {
    if (structureUpgradeMan) return structureUpgradeMan.Get();
    const engine::Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<StructureUpgradeMan>() : nullptr;
}

engine::Image* StructureUpgrade::Thumbnail() const {
    engine::GameObject* o = gameObject().FindChild("Thumbnail");
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

engine::RectTransform* StructureUpgrade::AnchorTop() const {
    engine::GameObject* o = gameObject().FindChild("AnchorTop");
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* StructureUpgrade::AnchorBottom() const {
    engine::GameObject* o = gameObject().FindChild("AnchorBottom");
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// The price grows geometrically with costIndex: with base 280 and factor 7.2, costIndex 2 gives
// 280 × 51.84, about 14,515, before the Ark's factor is applied.
MegaInt StructureUpgrade::Cost() const {
    return MegaInt::PowerMult(MegaInt(BalanceVars::upgradeStructure_CostBase),
                              BalanceVars::upgradeStructure_CostMult, costIndex) *
           MegaInt(ArkUpgradeMan::ArkUpgrades[6]);
}

void StructureUpgrade::SetTakesPointer(bool on) const {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(on);
}

void StructureUpgrade::SetLocked(bool v) {
    locked = v;
    if (engine::Image* thumb = Thumbnail())
        thumb->color = v ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color{1.0f};
    SetTakesPointer(!v);
    if (engine::GameObject* bonus = upgradeBonusText.Get()) bonus->SetActive(!v);
}

void StructureUpgrade::SetBought(bool v) {
    bought = v;
    if (engine::GameObject* mark = imageBought.Get()) mark->SetActive(v);
    SetTakesPointer(!v);
}

void StructureUpgrade::CheckLocked() {
    // SetLocked(false) would turn pointer hits and the bonus text back on, so a bought upgrade
    // must leave before either call below.
    if (bought) return;
    for (const engine::Ref<StructureUpgrade>& before : precedingUpgrades) {
        // One unbought prerequisite is enough to lock. Empty references are passed over and hold
        // nothing back.
        if (before && !before->Bought()) {
            SetLocked(true);
            return;
        }
    }
    const PlanetMan* planet = Planet(StructureUpgradeManager());
    SetLocked(!planet || !planet->StructureOfKind(structureIndex));
}

void StructureUpgrade::SetSelection() {
    // Keys and pads can reach a button the pointer cannot: only an offer is shown.
    if (locked || bought) return;
    StructureUpgradeMan* man = StructureUpgradeManager();
    if (!man) return;
    man->ChangeSelectionVariables(*this);
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&gameObject());
}

void StructureUpgrade::Unlock() {
    // The flag is set before the structure is looked up, so the purchase counts even while no
    // structure of the kind stands.
    SetBought(true);
    if (engine::GameObject* bonus = upgradeBonusText.Get()) bonus->SetActive(false);
    const StructureUpgradeMan* man = StructureUpgradeManager();
    PlanetMan* planet = Planet(man);
    Structure* s = planet ? planet->StructureOfKind(structureIndex) : nullptr;
    if (!s) return;  // applied when the structure is built
    s->SetMatIndex(upgradeIndex);
    // Without a manager the tree's default table supplies the multipliers. A tier outside the
    // table leaves the structure's multiplier as it was.
    const std::vector<float>& bonuses = man ? man->LevelBonuses : former_tree::LevelBonuses();
    if (upgradeIndex >= 0 && upgradeIndex < static_cast<int>(bonuses.size()))
        s->stuctureUpgradeMult = bonuses[static_cast<std::size_t>(upgradeIndex)];
    // Damage is set after the multiplier is stored, and the planet's levels and the payout follow
    // it, so each step works from the new value.
    s->SetDamage();
    // The income, the fleet's bullets and the payout bar follow the new damage at once.
    planet->SetStructureLevels();
    if (PayoutMan* payout = s->payoutMan.Get()) payout->SetPayout();
    if (costIndex == former_tree::kAchievementCostIndex && AchiMan::instance)
        AchiMan::instance->UnlockAchi(kMasterpieceAchievement);
}

}  // namespace game

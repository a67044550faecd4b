/*
 * Keeps the shop's buttons, detail panel and purchases in step with the planet's structures. The
 * selected kind lives in UIMan and the built structures in the planet, so the lookups ask those
 * two and no copy is held here. InitStructureList creates the buttons, and CheckUnlockedButtons
 * raises their states from the structures' levels. Level purchases and their labels share
 * LevelLadder and PlanBulk, while a new building has to pass CanBuild. Both kinds of purchase take
 * the money first, then change the structure, then refresh what is shown.
 */
#include "game/shops/structure_ui_man.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

namespace {

// Null when either the object or its Text is absent; the code that fills the panel tests each
// label before writing.
engine::Text* TextAt(const engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.Find(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

// How many levels each buy button adds.
constexpr std::array<int, 3> kBuyCounts{1, 5, 25};

}  // namespace

void StructureUIMan::Awake() {
    const engine::GameObject& root = gameObject();
    selectionName = TextAt(root, "SelectionName/Text");
    selectionLevel = TextAt(root, "StructureSelection/SelectionLevel/Text");
    selectionIncome = TextAt(root, "StructureSelection/SelectionEarnPS/Text");
    selectionDamage = TextAt(root, "StructureSelection/SelectionEarn/Text");
    selectionDesc = TextAt(root, "StructureSelection/SelectionDesc/Text");
    buyTxts[0] = TextAt(root, "StructureSelection/Buyx01/Text");
    buyTxts[1] = TextAt(root, "StructureSelection/Buyx05/Text");
    buyTxts[2] = TextAt(root, "StructureSelection/Buyx25/Text");
    // A holder that is already set is kept; the search is the fallback.
    if (!holderRect)
        if (engine::GameObject* holder = root.Find("StructureButtons/Holder"))
            holderRect = holder->GetComponent<engine::RectTransform>();
}

// The planet UIMan points to comes before the global instance; the result may still be null, so
// callers check it.
PlanetMan* StructureUIMan::Planet() const {
    if (_uiMan && _uiMan->planetMan) return _uiMan->planetMan.Get();
    return PlanetMan::instance;
}

void StructureUIMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

// Without a UIMan the selection falls back to kind 0.
int StructureUIMan::CurrentStructureIndex() const {
    return _uiMan ? _uiMan->structureSelection : 0;
}

Structure* StructureUIMan::BuiltStructure(int sIndex) const {
    const PlanetMan* planet = Planet();
    return planet ? planet->StructureOfKind(sIndex) : nullptr;
}

Structure* StructureUIMan::CurrentStructure() const {
    return BuiltStructure(CurrentStructureIndex());
}

void StructureUIMan::UnlockButton(int _index, int lState) {
    if (_index < 0 || _index >= static_cast<int>(StructButtons.size())) return;
    if (StructButton* b = StructButtons[static_cast<std::size_t>(_index)].Get())
        b->LockState(lState);
}

// Button states can only rise, so making new buttons is how a kind gets back to a lower state.
void StructureUIMan::InitStructureList() {
    for (const auto& b : StructButtons) {
        if (!b) continue;
        // Gone from view and from the pointer at once; the object itself goes at the end
        // of the frame.
        b->gameObject().SetActive(false);
        scene().Destroy(b->gameObject());
    }
    StructButtons.clear();
    const PlanetMan* planet = Planet();
    engine::GameObject* holder = holderRect ? &holderRect->gameObject() : nullptr;
    // The old list is already cleared here, so a missing planet, holder or prefab leaves the shop
    // without buttons.
    if (!planet || !holder || !SelectButtonPrefab) return;
    const int kinds = static_cast<int>(planet->structureTypes.size());
    const int slots = static_cast<int>(planet->structureHolders.size());
    for (int i = 0; i < kinds; ++i) {
        engine::GameObject& o = scene().Instantiate(SelectButtonPrefab, engine::Vec3{0.0f},
                                                    engine::kIdentity, &holder->transform());
        o.name = "SelectButton" + std::to_string(i);
        auto* button = o.GetComponent<StructButton>();
        if (!button) continue;
        // The index and the shop must be in place before LockState, which copies both into the
        // click handlers.
        button->btnIndex = i;
        button->_structureUIMan = this;
        StructButtons.emplace_back(button);
        // Kinds beyond the slots start in the highest state. With 4 slots, kind 4 gets noSpace,
        // and when kind 3 later tries to unlock it the call is ignored.
        button->LockState(i < slots ? StructButton::locked : StructButton::noSpace);
    }
    CheckUnlockedButtons();

    const int n = static_cast<int>(StructButtons.size());
    const float height = holderRect->Rect().height;
    for (int k = 0; k < n; ++k) {
        StructButton* b = StructButtons[static_cast<std::size_t>(k)].Get();
        // Divides the height evenly and counts down from the top: with 4 buttons in a height of
        // 400, the first sits at 300 and the last at 0.
        if (auto* rect = b->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                engine::Vec2{0.0f, height / static_cast<float>(n) * static_cast<float>(n - 1 - k)});
        b->SetSelected(k == CurrentStructureIndex() && b->currentState == StructButton::bought);
    }
}

void StructureUIMan::CheckUnlockedButtons() {
    const PlanetMan* planet = Planet();
    if (planet) {
        // Goes by each structure's own kind, not its place in the list, and skips empty entries.
        for (const auto& s : planet->currentStructures) {
            if (s && s->Level() > 0) {
                // Sent again for kinds already bought, which redraws the level on their buttons.
                UnlockButton(s->structIndex, StructButton::bought);
                if (s->Level() >= BalanceVars::playerStruct_unlockLevel)
                    UnlockButton(s->structIndex + 1, StructButton::unlocked);
            }
        }
    }
    // Has no effect once kind 0 is bought, since its state is then higher.
    UnlockButton(0, StructButton::unlocked);
}

// Decides from the planet's own lists, not from button states, so it holds even when a button is
// out of date.
bool StructureUIMan::CanBuild(int sIndex) const {
    const PlanetMan* planet = Planet();
    if (!planet || sIndex < 0 || sIndex >= static_cast<int>(planet->structureHolders.size()) ||
        sIndex >= static_cast<int>(planet->structureTypes.size()) || BuiltStructure(sIndex))
        return false;
    if (sIndex == 0) return true;
    const Structure* before = BuiltStructure(sIndex - 1);
    return before && before->Level() >= BalanceVars::playerStruct_unlockLevel;
}

void StructureUIMan::SelectStructure() {
    const Structure* s = CurrentStructure();
    // With nothing built under the selection, the panel keeps its previous texts.
    if (!s) return;
    if (selectionName) selectionName->text = s->structureName;
    if (selectionDesc) selectionDesc->text = s->structureDesc;
    if (selectionLevel) selectionLevel->text = std::to_string(s->Level());
    if (selectionIncome) selectionIncome->text = "$" + RateText(s->DamagePerSecond());
    if (selectionDamage) selectionDamage->text = RateText(s->DamagePerShot());
    for (std::size_t b = 0; b < buyTxts.size(); ++b)
        if (buyTxts[b]) buyTxts[b]->text = BuyTagText(kBuyCounts[b]);
}

MegaInt StructureUIMan::GetCost(int num) const {
    MegaInt total(0);
    const Structure* s = CurrentStructure();
    if (!s) return total;
    // Starts one above the current level: at level 3, five levels add up the prices of levels 4 to
    // 8. Without a selected structure the total is zero.
    for (int j = 1; j <= num; ++j)
        total += PlanetMan::StructCostAtLv(s->Level() + j, CurrentStructureIndex());
    return total;
}

MegaInt StructureUIMan::GetInitCost(int sIndex) const {
    return PlanetMan::StructCostAtLv(1, sIndex);
}

std::string StructureUIMan::BuyTagText(int num) const {
    return "$" + AmountText(GetCost(num));
}

std::string StructureUIMan::KindName(int sIndex) {
    const auto& names = structure_templates::kKindNames;
    return sIndex >= 0 && sIndex < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(sIndex)]
               : std::string{};
}

std::string StructureUIMan::BuildTagText(int sIndex) const {
    return "Build " + KindName(sIndex) + " \u00b7 $" + AmountText(GetInitCost(sIndex));
}

PriceLadder StructureUIMan::LevelLadder() const {
    const Structure* s = CurrentStructure();
    if (!s) return {};
    const int level = s->Level();
    const int kind = CurrentStructureIndex();
    // Steps count from 0, so at level 3 step 0 is the price of level 4. Level and kind are
    // captured by value, so a ladder made before a purchase still prices from the old level and a
    // new one is needed afterwards.
    return {buy_modifiers::kMaxCount,
            [level, kind](int k) { return PlanetMan::StructCostAtLv(level + 1 + k, kind); }};
}

std::optional<PriceQuote> StructureUIMan::Quote(BuyOrder order, BuyMode mode) const {
    if (!CurrentStructure() || !LevelMan::instance) return std::nullopt;
    const MegaInt money = LevelMan::instance->Money();
    const BulkPlan plan = PlanBulk(LevelLadder(), order, money);
    PriceQuote quote = QuotePlan(mode, plan, [](MegaInt total) { return "$" + AmountText(total); });
    // Adds the strict rule of BuyLevels, so the label and the purchase agree: a total equal to the
    // money reads as not affordable.
    quote.affordable = quote.affordable && money > plan.total;
    return quote;
}

void StructureUIMan::BuyStructure(int i) {
    // A count below one is dropped silently, without the refusal sound or shake.
    if (i < 1) return;
    // The button of that count shakes if refused; another count is the first button's.
    const auto* at = std::find(kBuyCounts.begin(), kBuyCounts.end(), i);
    BuyLevels({i, false},
              at == kBuyCounts.end() ? 0 : static_cast<std::size_t>(at - kBuyCounts.begin()));
}

void StructureUIMan::BuyStructure(BuyMode mode) {
    BuyLevels(buy_modifiers::OrderOf(mode), 0);
}

void StructureUIMan::BuyLevels(BuyOrder order, std::size_t button) {
    Structure* s = CurrentStructure();
    LevelMan* level = LevelMan::instance;
    if (!s || !level) return;
    // The levels' prices together, paid at once: the sum of each level at its own price.
    const BulkPlan plan = PlanBulk(LevelLadder(), order, level->Money());
    // A refusal returns before money or level is touched.
    if (!plan.affordable || !(level->Money() > plan.total)) {
        PlaySound(soundBuyFail);
        if (button < buyTxts.size()) RefusalShake::PlayOnParentOf(buyTxts[button].Get());
        return;
    }
    level->SetMoney(level->Money() - plan.total);
    // Adds the plan's count, the levels its total was summed for. Going from level 8 to 13 passes
    // the unlock level of 10, so the buttons are checked next.
    s->SetLevel(s->Level() + plan.count);
    CheckUnlockedButtons();
    // Comes after SetLevel because the panel and all three prices are read from the structure's
    // new level.
    SelectStructure();
    PlaySound(soundBuySuccess);
    if (PlanetMan* planet = Planet()) planet->SetStructureLevels();
}

void StructureUIMan::BuyNewStructure(int sIndex) {
    PlanetMan* planet = Planet();
    LevelMan* level = LevelMan::instance;
    if (!planet || !level) return;
    // Only a kind on offer: never a second copy of a kind (a second press before the list
    // is rebuilt, for one) nor a kind whose button is still locked.
    if (!CanBuild(sIndex)) return;
    const MegaInt cost = GetInitCost(sIndex);
    if (!(level->Money() > cost)) {
        PlaySound(soundBuyFail);
        // CanBuild checks the index against the planet's lists, not against the buttons, so the
        // upper bound is tested here.
        if (sIndex < static_cast<int>(StructButtons.size()))
            if (StructButton* b = StructButtons[static_cast<std::size_t>(sIndex)].Get())
                RefusalShake::Play(&b->gameObject());
        return;
    }
    level->SetMoney(level->Money() - cost);
    // The structure has to exist before its button turns to bought, because LockState looks it up
    // for the name, level and picture.
    planet->InitSingleStructure(sIndex, 1);
    UnlockButton(sIndex, StructButton::bought);
    PlaySound(soundBuySuccess2);
    planet->SetStructureLevels();
    if (_uiMan) _uiMan->ViewStructure(sIndex, true, true);
    // Upgrades bought at the former fit the new structure at once.
    if (StructureUpgradeMan::instance) StructureUpgradeMan::instance->ReactivateAllUpgrades();
}

void StructureUIMan::BtnNoSpace() {
    UIMan* ui = _uiMan.Get();
    if (!ui) return;
    ui->NoPlanetSpaceTween();
    // The speech ends later, so the callback holds a reference and tests it then instead of
    // relying on the raw pointer.
    engine::Ref<UIMan> back = ui;
    // Registered before the speech starts, so the return to the shop is in place by the time it
    // ends.
    TextBoxMan::EndSpeechAction.Add([back] {
        if (back) back->ViewLastStructureFromNoSpace();
    });
    if (TextBoxMan::instance)
        TextBoxMan::instance->SingleSpeech(Speaker::Core, kNoSpaceSpeech, 0.0f, 0.0f);
}

}  // namespace game

/*
 * Builds the grid of cargo slots, fills it with collected minerals and turns them into money.
 * AddMineral fills a slot; SetSelection gathers the slots of one kind, prices them and writes the
 * offer on the menu; SellSelectionActual then empties those slots and pays the stored price.
 * selectedCargoSlots, sellValue and currentMineralIndex together describe the offer, so they
 * change as a group through SetSelection and Deselect. Load has to run first: until it has made
 * slots, UsableSlots is 0 and AddMineral refuses what it is given.
 */
#include "game/shops/ship_cargo_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tovik_anchors.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/cargo_slot.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

namespace {

// Every slot the largest cargo space uses.
constexpr int kSlotCount = BalanceVars::upgradeShip_CargoSpace.back();

// Uses N itself as the upper bound, so it relies on the integer Range leaving that bound out; an
// inclusive one could index past the last piece.
template <std::size_t N>
const char* Pick(const std::array<const char*, N>& pieces) {
    return pieces[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

void ShipCargoMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Seeding with the kind makes the three draws repeatable, so a name needs no storage. The draws
// must keep their order and number, and the tables their contents, or existing kinds change their
// names.
std::string ShipCargoMan::GetMinName(int _index) {
    engine::Random::InitState(_index);
    std::string name = Pick(syllable00);
    name += Pick(syllable01);
    name += Pick(syllable02);
    return name;
}

engine::Color ShipCargoMan::GetMinColor(int _index) {
    engine::Random::InitState(_index);
    // Any hue, but bright and coloured enough to read on the hold's dark plates.
    return engine::Random::ColorHSV(0.0f, 1.0f, 0.35f, 1.0f, 0.45f, 1.0f, 1.0f, 1.0f);
}

// The double modulo wraps indexes past the end and keeps negative ones in range. With 5 sprites,
// kind 7 gives 2, and -1 gives (-1 + 5) % 5 = 4. Without sprites the result is null, which also
// avoids a division by zero.
engine::TexturePtr ShipCargoMan::MineralSprite(int _index) const {
    if (mineralSprites.empty()) return nullptr;
    const int n = static_cast<int>(mineralSprites.size());
    return mineralSprites[static_cast<std::size_t>(((_index % n) + n) % n)];
}

MegaInt ShipCargoMan::CalcCostAtIndex(int _index) {
    return EnemiesMan::EnemyHealthAtLevel(_index) *
           MegaInt(BalanceVars::incomeMineral_OverallBonus);
}

// Besides returning the price, this writes both labels, so it must run after a Deselect, which
// clears them. For two or more minerals the bonus is unit × pow^count - unit: three of them bring
// 3 × unit plus unit × pow³ - unit. One mineral gets no bonus, and a count of 0 comes to 0.
MegaInt ShipCargoMan::CalcSellValue(int _index, int count) {
    const MegaInt unit = CalcCostAtIndex(_index);
    const MegaInt bonus =
        count < 2 ? MegaInt(0)
                  : MegaInt::PowerMult(unit, BalanceVars::incomeMineral_MultiSalePow, count) - unit;
    const MegaInt plain = unit * MegaInt(count);
    const MegaInt total = plain + bonus;
    if (sumText)
        sumText->text = GetMinName(_index) + " (" + AmountText(unit) + ")  * " +
                        std::to_string(count) + " = " + AmountText(plain) + "\n + bonus (" +
                        AmountText(bonus) + ") =";
    if (btnBuyText) btnBuyText->text = AmountText(total);
    return total;
}

engine::GameObject* ShipCargoMan::Holder() const {
    return gameObject().Find("MenuCargo/CargoHolder");
}

void ShipCargoMan::PlaySound(const std::string& name) const {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

void ShipCargoMan::Load() {
    for (const auto& slot : cargoSlots) {
        if (!slot) continue;
        // Switched off first, so an old slot is out of sight whenever Destroy actually removes it.
        slot->gameObject().SetActive(false);
        scene().Destroy(slot->gameObject());
    }
    cargoSlots.clear();
    selectedCargoSlots.clear();
    engine::GameObject* holder = Holder();
    if (!holder || !cargoSlotsPrefab) return;
    const auto* holderRect = holder->GetComponent<engine::RectTransform>();
    const engine::Vec2 area = holderRect ? holderRect->Rect().Size() : engine::Vec2{0.0f};
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject& o = scene().Instantiate(cargoSlotsPrefab, engine::Vec3{0.0f},
                                                    engine::kIdentity, &holder->transform());
        o.name = "Slot" + std::to_string(i);
        CargoSlot* slot = o.GetComponent<CargoSlot>();
        if (slot) slot->SlotSelect(false);
        // Stored even when the prefab carries no CargoSlot, so that position i in the vector stays
        // slot i on the menu. That is why the loops over cargoSlots test for null.
        cargoSlots.emplace_back(slot);
        auto* rect = o.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // A grid of as many columns as slots fit across, rows shared out over the height,
        // kept in place as the panel scales by anchoring each slot to its own corners.
        const engine::Vec2 size = rect->SizeDelta();
        // At least one column, even if a slot is wider than the holder or has no width, because
        // the next lines divide by this number. With an area 500 wide and slots 120 wide there are
        // 4 columns of 125, and slot 5 lands in column 1 of row 1.
        const int columns = std::max(1, size.x > 0.0f ? static_cast<int>(area.x / size.x) : 1);
        const int rows = (kSlotCount + columns - 1) / columns;
        const float columnWidth = area.x / static_cast<float>(columns);
        const float rowHeight = area.y / static_cast<float>(rows);
        // Half the slot's size is added because the position is that of its centre. Heights are
        // taken off area.y, so row 0 is at the top and later rows go down.
        rect->SetAnchoredPosition(
            engine::Vec2{size.x * 0.5f + columnWidth * static_cast<float>(i % columns),
                         area.y - (size.y * 0.5f + rowHeight * static_cast<float>(i / columns))});
        TovikAnchors::AnchorToCorner(*rect);
        TovikAnchors::CornerToAnchor(*rect);
    }
    // Drops any offer from before the rebuild and puts the labels and the sell button back to
    // their unselected state.
    Deselect();
    SetActiveSlots();
}

void ShipCargoMan::SetActiveSlots() {
    const int usable = UsableSlots();
    for (std::size_t i = 0; i < cargoSlots.size(); ++i)
        if (CargoSlot* slot = cargoSlots[i].Get()) slot->SlotActive(static_cast<int>(i) < usable);
}

// Limited to the slots that exist, so AddMineral can index cargoSlots with any number below the
// result.
int ShipCargoMan::UsableSlots() const {
    return std::min(ShipUpgradeMan::CargoSpace(), static_cast<int>(cargoSlots.size()));
}

int ShipCargoMan::FullSlots() const {
    return static_cast<int>(std::count_if(cargoSlots.begin(), cargoSlots.end(),
                                          [](const auto& s) { return s && s->isFull; }));
}

// The order matters: Deselect removes the old highlights and clears the labels, CalcSellValue
// writes them again, and currentMineralIndex is set last because Deselect resets it to -1.
void ShipCargoMan::SetSelection(int _index) {
    Deselect();
    int n = 0;
    for (const auto& ref : cargoSlots) {
        CargoSlot* slot = ref.Get();
        if (!slot || !slot->isFull || slot->contentsIndex != _index) continue;
        slot->SlotSelect(true);
        selectedCargoSlots.push_back(ref);
        ++n;
    }
    sellValue = CalcSellValue(_index, n);
    if (engine::CanvasGroup* sell = btnBuyCanvas.Get()) {
        sell->SetInteractable(true);
        sell->SetAlpha(1.0f);
    }
    currentMineralIndex = _index;
}

// sellValue keeps its old amount here; an empty selectedCargoSlots is what says that there is no
// offer.
void ShipCargoMan::Deselect() {
    for (const auto& ref : selectedCargoSlots)
        if (CargoSlot* slot = ref.Get()) slot->SlotSelect(false);
    selectedCargoSlots.clear();
    if (sumText) sumText->text.clear();
    if (btnBuyText) btnBuyText->text = kSelectText;
    if (engine::CanvasGroup* sell = btnBuyCanvas.Get()) {
        sell->SetInteractable(false);
        sell->SetAlpha(0.5f);
    }
    currentMineralIndex = -1;
}

void ShipCargoMan::SellSelectionActual() {
    // Nothing on offer sells for nothing (and must not credit an old offer twice).
    const bool any = !selectedCargoSlots.empty();
    for (const auto& ref : selectedCargoSlots)
        if (CargoSlot* slot = ref.Get()) slot->SlotEmpty();
    if (any && LevelMan::instance) LevelMan::instance->AddMoney(sellValue);
    // Comes last because it clears the list that the loop above walks through.
    Deselect();
}

void ShipCargoMan::BtnSellSelection() {
    SellSelectionActual();
    PlaySound(sellSound);
}

// Selecting the kind of the first full slot takes in all slots of that kind, so each kind sells as
// one batch with its full bonus. A hold of kinds 2, 5, 2 sells both 2s first, then the 5, and the
// loop passes the third slot because it is empty by then. SetSelection changes selectedCargoSlots,
// not the vector being walked.
bool ShipCargoMan::SellAll() {
    bool sold = false;
    for (const auto& ref : cargoSlots) {
        CargoSlot* slot = ref.Get();
        if (!slot || !slot->isFull) continue;
        SetSelection(slot->contentsIndex);
        SellSelectionActual();
        sold = true;
    }
    return sold;
}

void ShipCargoMan::BtnSellAll() {
    PlaySound(SellAll() ? sellSound : noSellSound);
}

// Empties the hold without paying for it. Deselect follows because the offer may refer to slots
// that have just been emptied.
void ShipCargoMan::RemoveAll() {
    for (const auto& ref : cargoSlots)
        if (CargoSlot* slot = ref.Get(); slot && slot->isFull) slot->SlotEmpty();
    Deselect();
}

void ShipCargoMan::AddMineral(int mineralIndex) {
    const int usable = UsableSlots();
    CargoSlot* free = nullptr;
    // Only the usable slots are searched, and the loop stops at the first free one, so gaps at the
    // front are filled again first.
    for (int i = 0; i < usable && !free; ++i) {
        CargoSlot* slot = cargoSlots[static_cast<std::size_t>(i)].Get();
        if (slot && !slot->isFull) free = slot;
    }
    if (!free) {
        PlaySound(cargoFullSound);
        cargoFull.Invoke();
        return;
    }
    free->SlotFill(mineralIndex);
    PlaySound(pickupSound);
    // A mineral of the kind on offer joins the offer at once: selecting again counts it and raises
    // the price, say from a batch of 3 to one of 4.
    if (mineralIndex == currentMineralIndex) SetSelection(mineralIndex);
}

}  // namespace game

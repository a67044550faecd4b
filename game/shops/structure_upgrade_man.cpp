/*
 * Runs the upgrade menu around one list of buttons and one current selection. Choosing a button
 * fills the detail panel, and AttemptBuy passes that selection to Buy, which takes the money,
 * unlocks the upgrade, refreshes the satellite and the locks, and copies the bought flags into the
 * progress record. ReactivateAllUpgrades goes the other way, from the record to the buttons. Both
 * directions match flags to buttons by list position. The connecting lines are pooled images, laid
 * again when the holder's size changes.
 */
#include "game/shops/structure_upgrade_man.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/structure_upgrade.hpp"

namespace game {

namespace {

// Corners 0 and 2 are diagonal opposites, so their average is the centre wherever the pivot lies:
// (10, 20) and (30, 60) give (20, 40).
engine::Vec2 Centre(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return engine::Vec2{(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
}

}  // namespace

void StructureUpgradeMan::Awake() {
    instance = this;
    FillStructureList();
    ChangeSelectionVariables();
}

void StructureUpgradeMan::OnDestroy() {
    // Another manager may have taken over the instance in its own Awake, and that one must stay
    // registered.
    if (instance == this) instance = nullptr;
}

void StructureUpgradeMan::PlaySound(const std::string& name) {
    if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed(name, SoundPlayer::general);
}

void StructureUpgradeMan::FillStructureList() {
    // Cleared first, since both Awake and ReactivateAllUpgrades fill the list and a second pass
    // would otherwise enter each button twice.
    structureUpgrades.clear();
    for (engine::Transform* child : transform().Children())
        if (auto* upgrade = child->gameObject().GetComponent<StructureUpgrade>())
            structureUpgrades.emplace_back(upgrade);
}

int StructureUpgradeMan::BoughtCount() const {
    return static_cast<int>(std::count_if(structureUpgrades.begin(), structureUpgrades.end(),
                                          [](const auto& u) { return u && u->Bought(); }));
}

// The highest bought tier counts, not the sum or product: with tiers 1 and 3 bought the result is
// LevelBonuses[3]. With none bought the tier stays 0 and entry 0 is read, and a table too short
// for the tier gives 1.
float StructureUpgradeMan::MultiplierOf(int kind) const {
    int tier = 0;
    for (const auto& u : structureUpgrades)
        if (u && u->Bought() && u->structureIndex == kind) tier = std::max(tier, u->upgradeIndex);
    return tier < static_cast<int>(LevelBonuses.size())
               ? LevelBonuses[static_cast<std::size_t>(tier)]
               : 1.0f;
}

void StructureUpgradeMan::SetSatLv() {
    const int total = static_cast<int>(structureUpgrades.size());
    // An empty tree has no share to report, so the satellite's level is left alone.
    if (total > 0) SatelliteMan::SetLevel(SatelliteMan::former, BoughtCount(), total);
}

void StructureUpgradeMan::Save() {
    std::vector<bool>& statuses = DataMan::Data().formerUpgradeStatuses;
    statuses.clear();
    // An empty reference still writes a false, which keeps the later flags at their buttons'
    // positions.
    for (const auto& u : structureUpgrades) statuses.push_back(u && u->Bought());
}

void StructureUpgradeMan::ReactivateAllUpgrades() {
    // A copy: the list may be rewritten while the upgrades are applied.
    const std::vector<bool> statuses = DataMan::Data().formerUpgradeStatuses;
    // The list is rebuilt from the children before flags are paired with it by index.
    FillStructureList();
    // A save from a game with more upgrades than this tree keeps the extra entries unread.
    const std::size_t n = std::min(statuses.size(), structureUpgrades.size());
    // Unlock is called directly, so nothing is charged and no lock is tested. When several tiers
    // of one kind are bought, the later one in the list leaves its look and multiplier on the
    // structure.
    for (std::size_t i = 0; i < n; ++i)
        if (statuses[i])
            if (StructureUpgrade* u = structureUpgrades[i].Get()) u->Unlock();
    SetSatLv();
}

void StructureUpgradeMan::CheckStatus() {
    for (const auto& u : structureUpgrades)
        if (u) u->CheckLocked();
}

void StructureUpgradeMan::MarkSelection() const {
    // With no selection, no button equals it and every mark goes off.
    for (const auto& u : structureUpgrades)
        if (u && u->selectionMark) u->selectionMark->SetActive(u == currentSelection);
}

void StructureUpgradeMan::ChangeSelectionVariables() {
    if (titleText) titleText->text = kTitle;
    if (descriptionText) descriptionText->text = kPrompt;
    // Cleared before MarkSelection, which compares each button with this reference.
    currentSelection = nullptr;
    if (BuyButton) BuyButton->SetActive(false);
    MarkSelection();
}

void StructureUpgradeMan::ChangeSelectionVariables(StructureUpgrade& newSelection) {
    PlaySound(soundSelect);
    if (titleText) titleText->text = newSelection.upgradeName;
    if (descriptionText) descriptionText->text = newSelection.upgradeDecription;
    // Must be set before Quote is read below: Quote returns nothing without a selection, and its
    // result is dereferenced unchecked.
    currentSelection = &newSelection;
    if (costText) costText->text = Quote()->text;
    if (BuyButton) BuyButton->SetActive(true);
    MarkSelection();
}

std::optional<PriceQuote> StructureUpgradeMan::Quote() const {
    const StructureUpgrade* selection = currentSelection.Get();
    if (!selection) return std::nullopt;
    const MegaInt cost = selection->Cost();
    // Written as "not less than" so that money equal to the price counts as enough. Without a
    // level manager the price is still shown, but as not affordable.
    return PriceQuote{"$" + AmountText(cost),
                      LevelMan::instance && !(LevelMan::instance->Money() < cost)};
}

bool StructureUpgradeMan::Buy(StructureUpgrade& upgrade) {
    LevelMan* level = LevelMan::instance;
    // Never twice, and never past a lock the menu has not shown as open.
    upgrade.CheckLocked();
    if (!level || upgrade.Bought() || upgrade.Locked()) return false;
    const MegaInt cost = upgrade.Cost();
    // Every refusal comes before the first change, so a false result leaves money and bought flags
    // untouched.
    if (level->Money() < cost) return false;
    level->SetMoney(level->Money() - cost);
    upgrade.Unlock();
    // These follow Unlock because each reads the new bought flag: the satellite counts it,
    // CheckStatus can open the upgrades that depend on it, and Save records it.
    SetSatLv();
    CheckStatus();
    Save();
    return true;
}

void StructureUpgradeMan::AttemptBuy() {
    StructureUpgrade* selection = currentSelection.Get();
    if (!selection) return;
    // A refusal keeps the selection and the panel, so the player can try again once there is
    // enough money.
    if (!Buy(*selection)) {
        PlaySound(soundBuyFail);
        RefusalShake::Play(BuyButton.Get());
        return;
    }
    // The bought upgrade is no longer on offer, so the panel returns to its prompt and the buy
    // button is hidden.
    ChangeSelectionVariables();
    PlaySound(soundBuySuccess);
}

// --- The tree's lines ----------------------------------------------------------------------

engine::Vec2 StructureUpgradeMan::InHolder(const engine::GameObject& anchor) const {
    const auto* rect = anchor.GetComponent<engine::RectTransform>();
    const engine::Vec2 world = rect ? Centre(*rect) : engine::Vec2{0.0f};
    // Uses lineHolder unchecked; DrawLines returns early without one, and any new caller must do
    // the same.
    const engine::Vec3 local =
        lineHolder->transform().InverseTransformPoint(engine::Vec3{world, 0.0f});
    return engine::Vec2{local.x, local.y};
}

engine::Image& StructureUpgradeMan::Line(std::size_t index) {
    // Images are created only up to the highest index asked for and then reused by later drawings,
    // so redrawing does not pile up objects.
    while (lines.size() <= index) {
        engine::Image& line =
            engine::UiFactory::CreateImage(*lineHolder, "Line" + std::to_string(lines.size()),
                                           engine::ImageShape::Rectangle, lineColour);
        // Lines must not catch pointer hits meant for the buttons.
        line.raycastTarget = false;
        lines.emplace_back(&line);
    }
    return *lines[index];
}

void StructureUpgradeMan::DrawLines() {
    engine::GameObject* holder = lineHolder.Get();
    if (!holder) return;
    if (const auto* rect = holder->GetComponent<engine::RectTransform>()) {
        const auto c = rect->GetWorldCorners();
        // Remembers the size this layout belongs to, which LateUpdate compares with the current
        // one.
        linesDrawnFor_ = engine::Vec2{c[2].x - c[0].x, c[2].y - c[0].y};
    }
    std::size_t used = 0;
    for (const auto& u : structureUpgrades) {
        const engine::RectTransform* top = u ? u->AnchorTop() : nullptr;
        if (!top) continue;
        const engine::Vec2 to = InHolder(top->gameObject());
        for (const auto& before : u->precedingUpgrades) {
            const engine::RectTransform* bottom = before ? before->AnchorBottom() : nullptr;
            if (!bottom) continue;
            const engine::Vec2 from = InHolder(bottom->gameObject());
            // From (0, 100) to (30, 60) this is (30, -40): the image becomes 50 long, is centred
            // at (15, 80) and is turned from pointing right to point along it.
            const engine::Vec2 along = to - from;
            engine::Image& line = Line(used++);
            line.gameObject().SetActive(true);
            auto& rect = *line.GetComponent<engine::RectTransform>();
            rect.SetAnchors(engine::Vec2{0.5f}, engine::Vec2{0.5f});
            // A central pivot makes the midpoint the right position and lets the rotation swing
            // both ends equally.
            rect.SetPivot(engine::Vec2{0.5f});
            rect.SetSizeDelta(engine::Vec2{glm::length(along), lineWidth});
            rect.SetAnchoredPosition((from + to) * 0.5f);
            line.transform().SetLocalRotation(
                engine::FromToRotation(engine::kRight, engine::Vec3{along, 0.0f}));
        }
    }
    // Images left from a drawing with more lines are hidden, not destroyed: with 5 in the pool and
    // 3 used, numbers 3 and 4 go off.
    for (std::size_t i = used; i < lines.size(); ++i)
        if (lines[i]) lines[i]->gameObject().SetActive(false);
}

void StructureUpgradeMan::LateUpdate() {
    const engine::GameObject* holder = lineHolder.Get();
    const auto* rect = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const auto c = rect->GetWorldCorners();
    // The remembered size starts at -1 by -1, which no real rectangle has, so the first pass with
    // a holder draws the lines. After that only a change of width or height does.
    if (engine::Vec2{c[2].x - c[0].x, c[2].y - c[0].y} != linesDrawnFor_) DrawLines();
}

}  // namespace game

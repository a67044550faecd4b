/*
 * Builds the shipyard's side menu: two rows of steps, one for fleet size and one for repair time,
 * over a single buy button. BuildShipyardMenu gets the panel from BuildSideMenu, adds the manager
 * to it and has Ladder make each row from a label function and a manager method to call on a
 * click. The manager receives the steps' canvas groups in step order, so a position in those lists
 * is also the number passed on selection. Its Init runs only after the widgets are handed over.
 */
#include "game/scene/shipyard_screen.hpp"

#include <cstdio>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/balance_vars.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/price_tag.hpp"
#include "game/scene/side_menu.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Line;
using menu_look::PanelFrame;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kCaptionHeight = 22.0f;
constexpr float kStepHeight = 84.0f;
constexpr float kStepGap = 8.0f;
// Caption, a space of 8 and the steps: 22 + 8 + 84 = 114.
constexpr float kLadderHeight = kCaptionHeight + 8.0f + kStepHeight;
constexpr float kCountTop = menu_look::kHeaderHeight + 8.0f;
constexpr float kRepairTop = kCountTop + kLadderHeight + 18.0f;
// Works out at 8 + 114 + 18 + 114 + 20 = 274 below the header, level with the main button of the
// ship menu. Nothing ties the two sums together, so a change to either one breaks the match.
constexpr float kBuyTop = kRepairTop + kLadderHeight + 20.0f;
constexpr float kBuyHeight = 56.0f;
constexpr float kPanelHeight = kBuyTop + kBuyHeight + kPad;

// One step of a ladder: what it gives ("Text"), and its two marks: "Locked" (a dim bar
// across the foot) and "Bought" (the check of the upgrade menus).
engine::CanvasGroup& StepButton(engine::GameObject& parent, int index, const std::string& label,
                                Color color) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // The index goes into the name, giving "Step0", "Step1" and so on, which keeps the steps of a
    // ladder apart.
    engine::Button& b = UiFactory::CreateButton(parent, "Step" + std::to_string(index), label,
                                                engine::ButtonStyle::Secondary);
    engine::GameObject& o = b.gameObject();
    if (auto* plate = o.GetComponent<engine::Image>()) {
        plate->color = theme.surface;
        plate->cornerRadius = 14.0f;
    }
    // Sits on the button's own object; Ladder depends on that when it fetches the button back from
    // the returned group.
    auto& group = o.AddComponent<engine::CanvasGroup>();
    menu_look::Rim(o, menu_look::WithAlpha(color, 0.35f), 14.0f);
    if (engine::GameObject* text = o.FindChild("Text"))
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->fontSize = 19.0f;
            t->bold = true;
            t->color = theme.text;
            menu_look::Fitted(*t, 12.0f);
            // Keeps the label in the upper 70 percent and leaves the foot to the marks. In a step
            // 84 high it runs from about 25 to 78.
            UiFactory::Stretch(*text, Vec2{0.0f, 0.3f}, Vec2{1.0f}, Vec2{6.0f, 0.0f},
                               Vec2{-6.0f, -6.0f});
        }
    engine::Text& locked =
        Line(o, "Locked", "LOCKED", 10.0f, TextAnchor::MiddleCenter, theme.textDim);
    // Both marks sit at the foot, so they would overlap if shown together.
    UiFactory::Stretch(locked.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.32f}, Vec2{4.0f, 6.0f},
                       Vec2{-4.0f, 0.0f});
    CheckMark(o, "Bought", Vec2{0.5f, 0.0f}, Vec2{0.0f, 8.0f}, 22.0f);
    return group;
}

// A ladder: its caption over a row of `count` steps, labelled by `label(i)`; step i calls
// `select(i)` on the shipyard.
template <typename LabelOf>
std::vector<engine::Ref<engine::CanvasGroup>> Ladder(engine::GameObject& menu,
                                                     const PanelFrame& frame, const char* name,
                                                     const char* caption, float top, int count,
                                                     Color color, LabelOf label,
                                                     engine::Ref<ShipyardUpgradeMan> yard,
                                                     void (ShipyardUpgradeMan::*select)(int)) {
    // The template calls `label` only while building, so it may be a passing lambda; `yard` and
    // `select` are copied into the handlers and outlive the call.
    engine::GameObject& ladder = UiFactory::CreateElement(menu, name);
    frame.PutTop(ladder, kPad, -kPad, top, kLadderHeight);
    engine::Text& heading = Line(ladder, "Caption", caption, 12.0f, TextAnchor::MiddleLeft, color);
    // Hangs from the ladder's top edge, while the steps stand on its bottom edge; the space of 8
    // is what remains between them.
    UiFactory::Stretch(heading.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
                       Vec2{2.0f, -kCaptionHeight}, Vec2{0.0f});
    std::vector<engine::Ref<engine::CanvasGroup>> steps;
    const float share = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        engine::CanvasGroup& step = StepButton(ladder, i, label(i), color);
        const float from = share * static_cast<float>(i);
        // Equal shares of the width, with half a gap taken off at inner edges only, so the row
        // lines up with the caption and the buy button.
        UiFactory::Stretch(step.gameObject(), Vec2{from, 0.0f}, Vec2{from + share, 0.0f},
                           Vec2{i == 0 ? 0.0f : kStepGap / 2.0f, 0.0f},
                           Vec2{i == count - 1 ? 0.0f : -kStepGap / 2.0f, kStepHeight});
        step.GetComponent<engine::Button>()->onClick.Subscribe([yard, select, i] {
            // The inner brackets are needed because a call binds tighter than ->*.
            if (yard) (yard.Get()->*select)(i);
        });
        steps.emplace_back(&step);
    }
    return steps;
}

}  // namespace

engine::CanvasGroup& BuildShipyardMenu(engine::GameObject& area, UIMan& ui, float barShift) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    const SideMenu side = BuildSideMenu(
        area, ui, barShift, {"ShipyardMenu", "ORBITAL SHIPYARD", "Shipyard", kPanelHeight});
    engine::GameObject& menu = side.menu;
    const PanelFrame& frame = side.frame;

    auto& yard = menu.AddComponent<ShipyardUpgradeMan>();
    const engine::Ref<ShipyardUpgradeMan> owner = &yard;
    // Step 0 is the second ship, hence i + 2: the first step reads "2 ships", the next "3 ships".
    yard.upgradesCount = Ladder(
        menu, frame, "Count", "FLEET SIZE: ONE MORE SHIP A STEP", kCountTop,
        ShipyardUpgradeMan::kCountSteps, theme.accent,
        [](int i) { return std::to_string(i + 2) + " ships"; }, owner,
        &ShipyardUpgradeMan::NewSelectionCount);
    // Step i shows entry i + 1 of the repair times, so entry 0 never appears on a button. The
    // table needs at least one entry more than there are steps.
    yard.upgradesRepair = Ladder(
        menu, frame, "Repair", "REPAIR: SECONDS TO MEND ONE HIT", kRepairTop,
        ShipyardUpgradeMan::kRepairSteps, theme.success,
        [](int i) {
            char seconds[16];
            // One decimal place: 7.5 becomes "7.5 s". The size limit cuts an overlong number short
            // instead of writing past the buffer.
            std::snprintf(
                seconds, sizeof seconds, "%.1f s",
                static_cast<double>(
                    BalanceVars::upgradeShipyard_RepairTimes[static_cast<std::size_t>(i + 1)]));
            return std::string(seconds);
        },
        owner, &ShipyardUpgradeMan::NewSelectionRepair);

    engine::GameObject& buyRow = UiFactory::CreateElement(menu, "BuyRow");
    frame.PutTop(buyRow, kPad, -kPad, kBuyTop, kBuyHeight);
    engine::Button& buy = menu_look::PriceButton(buyRow, "BtnBuy", {"What", "Buy step"}, "Text",
                                                 engine::ButtonStyle::Primary, 0.0f, kBuyHeight);
    // One button serves both ladders; which step it buys is up to the manager.
    buy.gameObject().AddComponent<engine::CanvasGroup>();
    yard.buyText = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // The price is fetched through the manager, and an empty reference yields no quote.
    PriceTag::Attach(
        *yard.buyText, [owner](BuyMode mode) { return owner ? owner->Quote(mode) : std::nullopt; },
        true);
    buy.onClick.Subscribe([owner] {
        if (owner) owner->AttemptBuy();
    });
    // Has to stay behind the assignments above, so that the manager starts with both ladders and
    // the price text set.
    yard.Init();
    return side.group;
}

}  // namespace game

/*
 * Lays out the payout panel as two half-width columns and supplies the prefab for a single bar.
 * BuildPayoutPanel makes no bars itself: it gives the prefab to the PayoutUIMan on the panel. When
 * the prefab is instantiated, its builder dresses the new root and points the PayoutMan there at
 * its bar and amount text.
 */
#include "game/scene/payout_panel.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/scene/menu_look.hpp"
#include "game/shell/ui_bar.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;

// A label that starts empty, stays on one line and lets pointers through to what lies beneath.
engine::Text& Label(engine::GameObject& parent, const char* name, float size,
                    engine::TextAnchor align, engine::Color color) {
    engine::Text& t = UiFactory::CreateText(parent, name, "", size, align);
    t.color = color;
    t.wrap = false;
    t.raycastTarget = false;
    return t;
}

}  // namespace

engine::Prefab PayoutBarPrefab() {
    return engine::Prefab{
        "Payout", [](engine::GameObject& root) {
            const engine::UiTheme& theme = engine::UiTheme::Default();
            // The children below are stretched over shares of this rectangle, so it goes on before
            // them.
            root.AddComponent<engine::RectTransform>();
            auto& payout = root.AddComponent<PayoutMan>();
            UIBar& bar = BuildUIBar(
                root, "Bar",
                engine::Color{theme.accentWarm.r, theme.accentWarm.g, theme.accentWarm.b, 0.9f});
            UiFactory::Stretch(bar.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{3.0f, 3.0f},
                               Vec2{-3.0f, -3.0f});
            if (auto* fill = bar.fill.Get()) fill->SetFillAmount(0.0f);
            // The name above, the instalment below, both on the side the bar fills from.
            engine::Text& name =
                Label(root, "Text", 13.0f, engine::TextAnchor::MiddleLeft, theme.text);
            // The two lines overlap by a twentieth of the height. In a bar 40 high the name runs
            // from 18 to 38 and the amount from 2 to 20, counted from the bottom.
            UiFactory::Stretch(name.gameObject(), Vec2{0.0f, 0.45f}, Vec2{1.0f}, Vec2{10.0f, 0.0f},
                               Vec2{-10.0f, -2.0f});
            name.bold = true;
            engine::Text& amount = menu_look::Fitted(
                Label(root, "Amount", 12.0f, engine::TextAnchor::MiddleLeft, theme.text), 9.0f);
            UiFactory::Stretch(amount.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.5f}, Vec2{10.0f, 2.0f},
                               Vec2{-10.0f, 0.0f});
            // Only the bar and the amount are wired here; the name's text gets no field and stays
            // reachable as the child "Text".
            payout.bar = &bar;
            payout.txtPayoutAmount = &amount;
        }};
}

PayoutUIMan& BuildPayoutPanel(engine::GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                              Vec2 size) {
    engine::GameObject& panel = UiFactory::CreateElement(parent, "PayoutPanel");
    UiFactory::Place(panel, anchor, pivot, position, size);
    engine::GameObject& left = UiFactory::CreateElement(panel, "HolderLeft");
    // Each column stops 2 units short of the middle, leaving a gutter of 4.
    UiFactory::Stretch(left, Vec2{0.0f, 0.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f}, Vec2{-2.0f, 0.0f});
    engine::GameObject& right = UiFactory::CreateElement(panel, "HolderRight");
    UiFactory::Stretch(right, Vec2{0.5f, 0.0f}, Vec2{1.0f, 1.0f}, Vec2{2.0f, 0.0f}, Vec2{0.0f});
    auto& man = panel.AddComponent<PayoutUIMan>();
    man.payoutPrefab = PayoutBarPrefab();
    return man;
}

}  // namespace game

/*
 * Lays out the card shown after time away, fills it from a report and puts it away on a fresh
 * press. Build makes the rows and leaves the panel hidden; Show writes the texts, opens the modal
 * and notes the frame. From the next frame on Update watches the input, and both it and the
 * modal's own callback end in Dismiss.
 */
#include "game/shell/away_panel.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/modal_card.hpp"

namespace game {

namespace {

using F = engine::UiFactory;
using engine::Vec2;

constexpr float kCardWidth = 520.0f;
constexpr float kCardHeight = 300.0f;
constexpr float kRowHeight = 44.0f;

// Makes one row, caption on the left and figure on the right, and returns the figure's text for
// Show to fill. `top` is measured down from the card's top edge: 74 gives a row from 74 to 118.
engine::Text& Figure(engine::GameObject& card, const char* name, const char* caption, float top,
                     engine::Color valueColor) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& row = F::CreateElement(card, name);
    F::Stretch(row, Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{28.0f, -top - kRowHeight},
               Vec2{-28.0f, -top});
    engine::Text& label = F::CreateText(row, "Caption", caption, 15.0f);
    label.color = theme.textDim;
    F::Stretch(label.gameObject(), Vec2{0.0f}, Vec2{0.4f, 1.0f});
    engine::Text& value = F::CreateText(row, "Text", "", 21.0f, engine::TextAnchor::MiddleRight);
    value.color = valueColor;
    value.bold = true;
    value.wrap = false;
    // Starts at 30% of the row while the caption's box ends at 40%. The figure is right-aligned
    // and never wraps, so a long one may use the room a short caption leaves.
    F::Stretch(value.gameObject(), Vec2{0.3f, 0.0f}, Vec2{1.0f});
    return value;
}

}  // namespace

AwayPanel& AwayPanel::Build(engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // The veil takes the tap that puts the panel away.
    const ModalCard modal = BuildModalCard(canvas, "AwayPanel", Vec2{0.5f, 0.55f},
                                           Vec2{kCardWidth, kCardHeight}, theme.accent);
    engine::GameObject& c = modal.card;

    engine::Text& title = F::CreateText(c, "Title", "While you were away", 26.0f);
    title.bold = true;
    title.color = theme.text;
    F::Stretch(title.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{28.0f, -66.0f},
               Vec2{-28.0f, -18.0f});

    auto& panel = modal.group.gameObject().AddComponent<AwayPanel>();
    panel.group = &modal.group;
    panel.awayText = &Figure(c, "Away", "Time away", 74.0f, theme.text);
    panel.moneyText = &Figure(c, "Money", "Money earned", 74.0f + kRowHeight, theme.accentWarm);
    panel.settlersText =
        &Figure(c, "Settlers", "Settlers earned", 74.0f + 2.0f * kRowHeight, theme.accent);
    engine::Text& cap = F::CreateText(c, "Cap", "", 14.0f);
    cap.color = theme.accentWarm;
    // The three rows start at 74, 118 and 162 and end at 206; this line takes 206 to 242. The hint
    // fills 260 to 288 of the card's 300, so a taller row or a fourth one needs a higher card.
    F::Stretch(cap.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
               Vec2{28.0f, -74.0f - 3.0f * kRowHeight - 36.0f},
               Vec2{-28.0f, -74.0f - 3.0f * kRowHeight});
    panel.capText = &cap;
    engine::Text& hint = F::CreateText(c, "Hint", "Tap, click or press any key to go on", 13.0f,
                                       engine::TextAnchor::MiddleCenter);
    hint.color = theme.textDim;
    F::Stretch(hint.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, 12.0f},
               Vec2{0.0f, 40.0f});
    // Needs panel.group, set above, to hide the modal.
    panel.Dismiss();
    return panel;
}

void AwayPanel::Show(const offline_payout::AwayReport& report) {
    const offline_payout::AwayTexts t = offline_payout::AwayPanelTexts(report);
    if (engine::Text* x = awayText.Get()) x->text = t.away;
    if (engine::Text* x = moneyText.Get()) x->text = t.money;
    if (engine::Text* x = settlersText.Get()) x->text = t.settlers;
    if (engine::Text* x = capText.Get()) x->text = t.cap;
    // The callback may run after the panel is gone, so it holds a Ref it can test instead of a
    // bare pointer.
    const engine::Ref<AwayPanel> self = this;
    if (engine::CanvasGroup* g = group.Get())
        ShowModal(*g, true, [self] {
            if (self) self->Dismiss();
        });
    showing_ = true;
    shownFrame_ = static_cast<int>(engine::Time::frameCount);
}

void AwayPanel::Dismiss() {
    if (engine::CanvasGroup* g = group.Get()) ShowModal(*g, false);
    // Cleared even when the group no longer exists, so Update stops listening either way.
    showing_ = false;
}

void AwayPanel::Update() {
    // Opened in frame 100, the panel first looks at input in frame 101.
    if (!showing_ || engine::Time::frameCount == shownFrame_) return;
    bool tapped = false;
    // A touch counts in the frame it begins, so a finger already resting on the screen does not
    // close the panel.
    for (const engine::Touch& t : engine::Input::Touches())
        tapped = tapped || t.phase == engine::TouchPhase::Began;
    // AnyKeyDown holds the keyboard's keys, the pad's buttons and the mouse's. The back key
    // is the pause menu's to route: it closes this panel alone and pauses nothing.
    if (engine::Input::GetButtonDown("Cancel")) return;
    if (tapped || engine::Input::AnyKeyDown()) Dismiss();
}

}  // namespace game

/*
 * Builds a veil, a card and its rim under one canvas group, then shows or hides them together
 * through that group. The objects stay active while hidden; only the group's alpha, its input and
 * the focus scope change. ModalCard holds references, so it must not be used after the objects are
 * destroyed.
 */
#include "game/shell/modal_card.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/interface_scale.hpp"

namespace game {

ModalCard BuildModalCard(engine::GameObject& canvas, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 size, engine::Color rimColor) {
    using F = engine::UiFactory;
    constexpr float kRadius = 18.0f;
    engine::GameObject& root = F::CreateElement(canvas, name);
    F::Stretch(root);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::Image& veil = F::CreateImage(root, "Veil", engine::ImageShape::Rectangle,
                                         engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
    F::Stretch(veil.gameObject());
    engine::Image& card = F::CreateImage(root, "Card", engine::ImageShape::RoundedRectangle,
                                         engine::Color{0.05f, 0.07f, 0.12f, 0.97f});
    card.cornerRadius = kRadius;
    card.shadowSize = 16.0f;
    F::Place(card.gameObject(), anchor, engine::Vec2{0.0f}, size);
    // Makes the canvas limit its interface scale so that the card stays on the screen. KeepWhole
    // takes the larger need, so several cards can share a canvas.
    if (auto* c = canvas.GetComponent<engine::Canvas>())
        interface_scale::KeepWhole(*c, size, anchor);
    // A child stretched over the card with the same corner radius, so the outline follows the
    // card's edge. It is no raycast target, which keeps it from catching presses meant for the
    // card.
    engine::Image& rim =
        F::CreateImage(card.gameObject(), "Rim", engine::ImageShape::RoundedRectangle, rimColor);
    rim.cornerRadius = kRadius;
    rim.outlineWidth = 1.5f;
    rim.raycastTarget = false;
    F::Stretch(rim.gameObject());
    // Starting hidden through ShowModal gives the same state as closing does. It also calls
    // PopFocusScope for a group that was never pushed, so that call has to accept one.
    ShowModal(group, false);
    return {group, card.gameObject()};
}

void ShowModal(engine::CanvasGroup& group, bool shown, std::function<void()> onCancel) {
    // Alpha alone would leave an invisible card that still catches presses, so interaction and
    // raycasts change with it.
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
    // Keys and pads answer the card, then go back to what they were on.
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        // The callback is handed to the focus scope only when showing; when hiding, it is dropped
        // without being called.
        if (shown)
            events->PushFocusScope(group.gameObject(), std::move(onCancel));
        else
            events->PopFocusScope(group.gameObject());
    }
}

}  // namespace game

/*
 * Shows a line of text through one coroutine, which sets the text, fits the plate to it, raises
 * the canvas group's alpha to 1, waits and lowers it to 0. The builder makes the objects and wires
 * the three references the component works through. Each reference is tested before use, so a
 * missing one skips only its own part.
 */
#include "game/shell/temporary_message.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"

namespace game {

void TemporaryMessage::DisplayMessage(std::string textToShow, float delay) {
    // Without this the older coroutine could still be lowering the alpha while the new one raises
    // it.
    StopAllCoroutines();
    StartCoroutine(MessCroute(std::move(textToShow), delay));
}

engine::Routine TemporaryMessage::MessCroute(std::string textToShow, float delay) {
    // The text must be set before FitBackdrop, which measures it.
    if (engine::Text* t = mainText.Get()) t->text = std::move(textToShow);
    FitBackdrop();
    // The group keeps its alpha within [0, 1], so each fade ends exactly on its target.
    while (mainCanvas && mainCanvas->Alpha() < 1.0f) {
        // A frame of 0.02 s adds 0.07, so a fade from 0 takes 15 frames. The loop tests mainCanvas
        // again after each wait, since the group may be gone by then.
        mainCanvas->SetAlpha(mainCanvas->Alpha() + engine::Time::deltaTime * kFadeRate);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(delay);
    while (mainCanvas && mainCanvas->Alpha() > 0.0f) {
        mainCanvas->SetAlpha(mainCanvas->Alpha() - engine::Time::deltaTime * kFadeRate);
        co_await engine::NextFrame();
    }
}

void TemporaryMessage::FitBackdrop() {
    engine::RectTransform* plate = backdrop.Get();
    engine::Text* t = mainText.Get();
    if (!plate || !t) return;
    // Measured without wrapping: a notice is one line.
    const float width = t->PreferredSize().x + 2.0f * kPadding;
    // Only the width changes: a text 100 units wide gets a plate of 100 + 2 * 22 = 144.
    plate->SetSizeDelta(engine::Vec2{width, plate->SizeDelta().y});
}

TemporaryMessage& BuildTemporaryMessage(engine::GameObject& parent, std::string name,
                                        float fontSize) {
    using F = engine::UiFactory;
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& root = F::CreateElement(parent, std::move(name));
    // A font size of 20 gives a height of 42. The corner radius below is half of that, 21, which
    // makes the ends of the plate half circles.
    const float height = fontSize * 2.1f;
    F::Place(root, engine::Vec2{0.5f}, engine::Vec2{0.0f}, engine::Vec2{720.0f, height});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);

    engine::Image& plate = F::CreateImage(root, "Backdrop", engine::ImageShape::RoundedRectangle,
                                          engine::Color{0.04f, 0.06f, 0.1f, 0.82f});
    plate.cornerRadius = height * 0.5f;
    plate.shadowSize = 10.0f;
    plate.shadowOffset = engine::Vec2{0.0f, -4.0f};
    plate.raycastTarget = false;
    // The width of 240 lasts until the first message, when FitBackdrop replaces it.
    F::Place(plate.gameObject(), engine::Vec2{0.5f}, engine::Vec2{0.0f},
             engine::Vec2{240.0f, height});
    engine::Image& rim =
        F::CreateImage(plate.gameObject(), "Rim", engine::ImageShape::RoundedRectangle,
                       engine::Color{theme.accent.r, theme.accent.g, theme.accent.b, 0.45f});
    rim.cornerRadius = height * 0.5f;
    rim.outlineWidth = 1.5f;
    rim.raycastTarget = false;
    // Stretched over the plate, the rim follows each change of its width.
    F::Stretch(rim.gameObject());

    engine::Text& text =
        F::CreateText(plate.gameObject(), "Text", "", fontSize, engine::TextAnchor::MiddleCenter);
    text.wrap = false;
    text.color = theme.text;
    // These insets are the same padding FitBackdrop adds, so the text is left exactly its measured
    // width: 144 less 22 on either side is 100.
    F::Stretch(text.gameObject(), engine::Vec2{0.0f}, engine::Vec2{1.0f},
               engine::Vec2{TemporaryMessage::kPadding, 0.0f},
               engine::Vec2{-TemporaryMessage::kPadding, 0.0f});

    auto& message = root.AddComponent<TemporaryMessage>();
    message.mainText = &text;
    message.mainCanvas = &group;
    message.backdrop = &plate.rectTransform();
    return message;
}

}  // namespace game

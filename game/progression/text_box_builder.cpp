/*
 * Builds the dialogue box in code as a tree of UI objects and wires it to the TextBoxMan that runs
 * it. BuildTextBox instantiates a prefab whose build function, BuildBox, lays out the panel,
 * portrait, name, text and cue, then adds the TextBoxMan and hands it references to the parts it
 * changes while a speech runs. Positions derive from a few shared sizes, so the portrait, the text
 * beside it and the space reserved on the canvas agree.
 */
#include "game/progression/text_box_builder.hpp"

#include "engine/scene/prefab.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/speaker_portraits.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/interface_scale.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using F = engine::UiFactory;

constexpr Vec2 kBoxSize{1000.0f, 172.0f};
constexpr float kBottomMargin = 22.0f;
constexpr float kPortraitSize = 136.0f;
constexpr float kInset = 18.0f;
// The portrait with one inset on either side: 18 * 2 + 136 puts the left edge of the name and the
// text at 172.
constexpr float kTextLeft = kInset * 2.0f + kPortraitSize;

void BuildBox(engine::GameObject& root) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    root.AddComponent<engine::RectTransform>();
    // Anchor and pivot are both the middle of the bottom edge, so the box stays centred there at
    // any canvas width, 22 units up.
    F::Place(root, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, kBottomMargin}, kBoxSize);
    auto& group = root.AddComponent<engine::CanvasGroup>();

    engine::Image& panel = F::CreatePanel(root, "Panel");
    panel.color = Color{0.035f, 0.05f, 0.085f, 0.86f};
    panel.cornerRadius = 20.0f;
    panel.shadowSize = 22.0f;
    panel.shadowOffset = Vec2{0.0f, -6.0f};
    panel.shadowColor = Color{0.0f, 0.0f, 0.0f, 0.45f};
    F::Stretch(panel.gameObject());
    engine::GameObject& p = panel.gameObject();
    auto& tap = p.AddComponent<engine::Button>();
    // The panel is a surface, not a push button: only a faint lift under the pointer.
    tap.colors.highlighted = Color{1.04f, 1.04f, 1.06f, 1.0f};
    tap.colors.selected = Color{1.0f};
    tap.colors.pressed = Color{0.94f, 0.94f, 0.96f, 1.0f};

    engine::Image& edge = F::CreateImage(p, "Edge", engine::ImageShape::RoundedRectangle,
                                         Color{0.5f, 0.66f, 0.9f, 0.22f});
    edge.cornerRadius = 20.0f;
    edge.outlineWidth = 1.5f;
    // The edge covers the whole panel; if it caught pointers, it would stand between them and the
    // panel's button.
    edge.raycastTarget = false;
    F::Stretch(edge.gameObject());

    engine::Image& backing =
        F::CreateImage(p, "Portrait", engine::ImageShape::Circle, Color{0.01f, 0.02f, 0.04f, 0.9f});
    backing.raycastTarget = false;
    backing.shadowSize = 10.0f;
    F::Place(backing.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{kInset, 0.0f},
             Vec2{kPortraitSize});
    engine::Image& icon =
        F::CreateImage(backing.gameObject(), "Icon", engine::ImageShape::Rectangle, Color{1.0f});
    icon.raycastTarget = false;
    F::Stretch(icon.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{6.0f}, Vec2{-6.0f});
    engine::Image& frame =
        F::CreateImage(backing.gameObject(), "Frame", engine::ImageShape::Ring, theme.accent);
    frame.ringThickness = 3.0f;
    frame.raycastTarget = false;
    F::Stretch(frame.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{1.0f}, Vec2{-1.0f});

    engine::Text& name = F::CreateText(p, "Name", "", 22.0f, engine::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    // Counted from the panel's top edge, the name takes the strip from 16 to 50 units down; the
    // text below starts at 56.
    F::Stretch(name.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{kTextLeft, -50.0f},
               Vec2{-kInset * 2.0f, -16.0f});

    engine::Text& text = F::CreateText(p, "Text", "", 21.0f, engine::TextAnchor::UpperLeft);
    text.color = theme.text;
    text.lineSpacing = 1.12f;
    // The lower 34 units stay free for the cue, which stands 10 up and is 24 high.
    F::Stretch(text.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{kTextLeft, 34.0f},
               Vec2{-kInset * 2.0f, -56.0f});

    engine::GameObject& cue = F::CreateElement(p, "Continue");
    F::Place(cue, Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-kInset - 4.0f, 10.0f},
             Vec2{190.0f, 24.0f});
    auto& cueGroup = cue.AddComponent<engine::CanvasGroup>();
    // Starts hidden; TextBoxMan::UpdateCue raises this alpha when a line has finished typing. With
    // raycasts off, a tap on the words still reaches the panel.
    cueGroup.SetAlpha(0.0f);
    cueGroup.SetBlocksRaycasts(false);
    engine::Text& cueText =
        F::CreateText(cue, "Text", "tap to continue", 15.0f, engine::TextAnchor::MiddleRight);
    cueText.color = theme.textDim;
    cueText.wrap = false;
    F::Stretch(cueText.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{-22.0f, 0.0f});
    engine::Image& arrow = F::CreateIcon(cue, "Icon", engine::icons::kDown, theme.accent);
    F::Place(arrow.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f}, Vec2{14.0f});

    auto& box = root.AddComponent<TextBoxMan>();
    for (std::size_t i = 0; i < kSpeakerCount; ++i)
        box.artworks[i] = PaintPortrait(static_cast<Speaker>(i));
    // TextBoxMan::Awake reads the canvas group and the tap area, so both must be set before it
    // runs: without tapArea no tap handler is subscribed and a speech could not be closed by
    // tapping.
    box.TextboxCanvasGroup = &group;
    box.speakerIcon = &icon;
    box.speakerFrame = &frame;
    box.speakerName = &name;
    box.mainText = &text;
    box.continueCue = &cueGroup;
    box.tapArea = &tap;
}

}  // namespace

TextBoxMan& BuildTextBox(engine::GameObject& canvas) {
    const engine::Prefab prefab{kTextBoxName, BuildBox};
    engine::GameObject& box = canvas.scene().Instantiate(prefab, &canvas.transform());
    // Standing on the bottom edge, the box needs its own height and the gap below it.
    if (auto* c = canvas.GetComponent<engine::Canvas>())
        interface_scale::KeepWhole(*c, kBoxSize + Vec2{0.0f, kBottomMargin});
    return *box.GetComponent<TextBoxMan>();
}

}  // namespace game

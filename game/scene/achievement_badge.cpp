/*
 * Draws an achievement's badge from UI shapes: a round disc with a coloured rim and an emblem
 * inside. BuildAchievementBadge chooses the emblem by name and hands the disc to one of the
 * drawing helpers, or shows a single glyph when no name matches. Parts are placed as shares of
 * their parent, so the drawing follows whatever size the parent has, and none of them catches
 * pointers, which leaves these to whatever lies beneath.
 */
#include "game/scene/achievement_badge.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/texture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/defences/beam_icons.hpp"
#include "game/defences/gun_icons.hpp"
#include "game/progression/achievement_catalogue.hpp"

namespace game {

namespace {

using engine::Color;
using engine::ImageShape;
using engine::UiFactory;
using engine::Vec2;

// Lightens or darkens the colour by k. Its own alpha is dropped for a, and nothing is clamped
// here: 0.9 * 1.25 gives 1.125.
Color Scaled(Color c, float k, float a = 1.0f) {
    return Color{c.r * k, c.g * k, c.b * k, a};
}

// `i`, not catching pointers, fills the share [from, to] of its parent on both axes.
engine::Image& Fit(engine::Image& i, Vec2 from, Vec2 to) {
    i.raycastTarget = false;
    UiFactory::Stretch(i.gameObject(), from, to);
    return i;
}

engine::Image& Shape(engine::GameObject& parent, const char* name, ImageShape shape, Color color,
                     Vec2 from, Vec2 to) {
    return Fit(UiFactory::CreateImage(parent, name, shape, color), from, to);
}

engine::Image& Glyph(engine::GameObject& parent, const char* name, char32_t glyph, Color color,
                     Vec2 from, Vec2 to) {
    return Fit(UiFactory::CreateIcon(parent, name, glyph, color), from, to);
}

engine::TexturePtr StructurePicture(int kind) {
    using Paint = engine::TexturePtr (*)();
    // The position in this table is the index the badge is built with, so reordering it changes
    // which picture an achievement shows.
    static constexpr std::array<Paint, 8> kPictures{
        gun_icons::MachineGun,  gun_icons::PhotonBlaster, gun_icons::FlakCannon,
        gun_icons::MissileSilo, beam_icons::TeslaArray,   beam_icons::Hive,
        beam_icons::LaserRelay, beam_icons::TriBeam};
    // An index outside the table, such as -1 or 8, gives no texture; it is checked before the
    // cast, which would turn -1 into a huge position.
    if (kind < 0 || kind >= static_cast<int>(kPictures.size())) return nullptr;
    return kPictures[static_cast<std::size_t>(kind)]();
}

void Planet(engine::GameObject& e, Color c) {
    Shape(e, "Globe", ImageShape::Circle, c, Vec2{0.27f}, Vec2{0.73f});
    // The night side, and a ring tilted across the globe.
    Shape(e, "Shade", ImageShape::Circle, Scaled(c, 0.45f, 0.7f), Vec2{0.38f, 0.27f},
          Vec2{0.73f, 0.62f});
    engine::Image& ring = Shape(e, "Ring", ImageShape::Ring, Scaled(c, 1.25f), Vec2{0.12f, 0.42f},
                                Vec2{0.88f, 0.58f});
    ring.ringThickness = 2.0f;
}

void Coin(engine::GameObject& e, Color c, int tier) {
    Shape(e, "Coin", ImageShape::Circle, c, Vec2{0.28f}, Vec2{0.72f});
    engine::Image& edge =
        Shape(e, "Edge", ImageShape::Ring, Scaled(c, 0.6f), Vec2{0.28f}, Vec2{0.72f});
    edge.ringThickness = 2.0f;
    engine::Text& sign =
        UiFactory::CreateText(e, "Sign", "$", 14.0f, engine::TextAnchor::MiddleCenter);
    sign.bold = true;
    sign.color = Scaled(c, 0.35f);
    sign.raycastTarget = false;
    UiFactory::Stretch(sign.gameObject(), Vec2{0.28f}, Vec2{0.72f});
    // One mark per tier, on an arc under the coin.
    for (int k = 0; k < tier; ++k) {
        // A single mark has no spread, and tier - 1 would divide zero by zero, so it sits in the
        // middle. A tier of 0 draws none.
        const float t = tier == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(tier - 1);
        // Runs from 207 to 333 degrees, the lower part of the circle: tier 3 gives 207, 270 and
        // 333, and a lone mark sits at 270, straight under the coin at (0.5, 0.16).
        const float angle = std::numbers::pi_v<float> * (1.15f + 0.7f * t);
        const Vec2 at{0.5f + 0.34f * std::cos(angle), 0.5f + 0.34f * std::sin(angle)};
        Shape(e, "Mark", ImageShape::Circle, Scaled(c, 1.2f), at - Vec2{0.035f}, at + Vec2{0.035f});
    }
}

void Tape(engine::GameObject& e, Color c) {
    engine::Image& roll = Shape(e, "Roll", ImageShape::Ring, c, Vec2{0.24f}, Vec2{0.76f});
    roll.ringThickness = 7.0f;
    engine::Image& core =
        Shape(e, "Core", ImageShape::Ring, Scaled(c, 0.55f), Vec2{0.36f}, Vec2{0.64f});
    core.ringThickness = 2.0f;
    // The loose end.
    Shape(e, "End", ImageShape::Rectangle, c, Vec2{0.5f, 0.2f}, Vec2{0.8f, 0.29f});
}

void Fleet(engine::GameObject& e, Color c) {
    // The lead is the largest, 0.26 across against 0.22, and the wings mirror each other about the
    // middle: 0.2 to 0.42 and 0.58 to 0.8.
    Glyph(e, "Lead", engine::icons::kUp, c, Vec2{0.37f, 0.46f}, Vec2{0.63f, 0.72f});
    Glyph(e, "Left", engine::icons::kUp, Scaled(c, 0.8f), Vec2{0.2f, 0.28f}, Vec2{0.42f, 0.5f});
    Glyph(e, "Right", engine::icons::kUp, Scaled(c, 0.8f), Vec2{0.58f, 0.28f}, Vec2{0.8f, 0.5f});
}

}  // namespace

engine::Image& BuildAchievementBadge(engine::GameObject& parent, const std::string& name,
                                     const AchievementIcon& icon, int index) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& disc = UiFactory::CreateImage(parent, name, ImageShape::Circle, theme.panel);
    disc.raycastTarget = false;
    UiFactory::Stretch(disc.gameObject());
    engine::GameObject& e = disc.gameObject();
    engine::Image& rim = Shape(e, "Rim", ImageShape::Ring, icon.color, Vec2{0.0f}, Vec2{1.0f});
    rim.ringThickness = 2.5f;
    const Color c = icon.color;
    if (icon.emblem == "structure") {
        engine::Image& picture =
            Shape(e, "Picture", ImageShape::Rectangle, Color{1.0f}, Vec2{0.2f}, Vec2{0.8f});
        // The only emblem that uses index; the white image colour leaves the painted picture's own
        // colours unchanged.
        picture.texture = StructurePicture(index);
    } else if (icon.emblem == "planet") {
        Planet(e, c);
    } else if (icon.emblem == "coin") {
        Coin(e, c, icon.tier);
    } else if (icon.emblem == "tape") {
        Tape(e, c);
    } else if (icon.emblem == "fleet") {
        Fleet(e, c);
    } else {
        // Only the first code point is drawn, and an empty glyph becomes a star, since front() on
        // an empty string is undefined.
        const std::u32string glyph = engine::DecodeUtf8(icon.glyph);
        Glyph(e, "Symbol", glyph.empty() ? engine::icons::kStar : glyph.front(), c, Vec2{0.24f},
              Vec2{0.76f});
    }
    return disc;
}

}  // namespace game

/*
 * Builds the powerup components and the interface that shows and fires them. BuildPowerups first
 * creates the manager and the four powerups from the kKinds table, links their effects, and then
 * walks the manager's list to make one button per powerup. Table, list and button positions share
 * one index, so their order has to agree. A button's click and its input name both end in
 * Powerup::Action, while the pips built here set how many charges the powerup can hold.
 */
#include "game/loot/powerup_bar.hpp"

#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/loot/bolt_effect.hpp"
#include "game/loot/pow_bolt.hpp"
#include "game/loot/pow_dam_buff.hpp"
#include "game/loot/pow_gamma_bomb.hpp"
#include "game/loot/pow_invulnerable.hpp"
#include "game/loot/powerup_effects.hpp"
#include "game/loot/powerup_icons.hpp"
#include "game/loot/powerup_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// A finger-sized button (about 8 mm on a phone held sideways), four in a row.
constexpr float kSlot = 80.0f;
constexpr float kGap = 10.0f;
constexpr float kPip = 9.0f;
// Measured from one pip's left edge to the next, leaving 13 - 9 = 4 between them.
constexpr float kPipStep = 13.0f;

// What tells one powerup from another here: object is the scene name under the holder, name
// becomes the powerName that is flashed up on use, pips is the most charges, and icon makes the
// picture in the given colour.
struct Kind {
    const char* object;
    const char* name;
    Color colour;
    int pips;
    engine::TexturePtr (*icon)(Color);
};

// In the order of the saved charge counts; keys 1 to 4 follow it.
const Kind kKinds[] = {
    {"Bolt", "Arc Lance", Color{0.4f, 0.86f, 1.0f, 1.0f}, 4, powerup_icons::Bolt},
    {"DamageBuff", "Overdrive", Color{1.0f, 0.56f, 0.16f, 1.0f}, 5, powerup_icons::DamageBuff},
    {"GammaBomb", "Gamma Burst", Color{0.52f, 1.0f, 0.36f, 1.0f}, 3, powerup_icons::GammaBomb},
    {"Invulnerable", "Aegis Shield", Color{1.0f, 0.84f, 0.36f, 1.0f}, 4,
     powerup_icons::Invulnerable},
};

Color WithAlpha(Color c, float a) {
    return Color{c.r, c.g, c.b, a};
}

// One ability button: the plate with a rim in the kind's colour, the picture, the key that
// fires it and a pip per charge. The button's group is the powerup's `btnAction`.
void BuildSlot(engine::GameObject& bar, Powerup& power, const Kind& kind, int index) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate =
        UiFactory::CreateImage(bar, "Power" + std::to_string(index + 1),
                               engine::ImageShape::RoundedRectangle, WithAlpha(theme.panel, 0.82f));
    plate.cornerRadius = 18.0f;
    plate.shadowSize = 10.0f;
    plate.shadowOffset = Vec2{0.0f, -4.0f};
    // Slots run rightwards in steps of 90, so index 2 starts at x = 180.
    UiFactory::Place(plate.gameObject(), Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f},
                     Vec2{static_cast<float>(index) * (kSlot + kGap), 0.0f}, Vec2{kSlot});
    power.btnAction = &plate.gameObject().AddComponent<engine::CanvasGroup>();
    // The click holds a Ref and tests it, so a button that outlives its powerup does nothing.
    engine::Ref<Powerup> target = &power;
    plate.gameObject().AddComponent<engine::Button>().onClick.Subscribe([target] {
        if (target) target->Action();
    });

    engine::Image& rim =
        UiFactory::CreateImage(plate.gameObject(), "Rim", engine::ImageShape::RoundedRectangle,
                               WithAlpha(kind.colour, 0.85f));
    rim.cornerRadius = 18.0f;
    rim.outlineWidth = 2.0f;
    // The rim is stretched over the plate; it lets the pointer through so that the click reaches
    // the button beneath.
    rim.raycastTarget = false;
    UiFactory::Stretch(rim.gameObject());

    engine::Image& icon = UiFactory::CreateImage(plate.gameObject(), "Icon",
                                                 engine::ImageShape::Rectangle, Color{1.0f});
    icon.texture = kind.icon(kind.colour);
    icon.raycastTarget = false;
    UiFactory::Place(icon.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -6.0f},
                     Vec2{54.0f});

    engine::Text& key = UiFactory::CreateText(plate.gameObject(), "Key", std::to_string(index + 1),
                                              13.0f, TextAnchor::UpperLeft);
    key.color = theme.textDim;
    key.bold = true;
    key.wrap = false;
    key.raycastTarget = false;
    UiFactory::Place(key.gameObject(), Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{9.0f, -5.0f},
                     Vec2{16.0f});

    engine::GameObject& pips = UiFactory::CreateElement(plate.gameObject(), "Pips");
    // The last pip adds its width, not a step: 4 pips need 3 × 13 + 9 = 48 and 5 need 61, both
    // inside the slot's 80.
    const float width = static_cast<float>(kind.pips - 1) * kPipStep + kPip;
    UiFactory::Place(pips, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, 8.0f}, Vec2{width, kPip});
    std::vector<engine::Ref<engine::CanvasGroup>> groups;
    for (int i = 0; i < kind.pips; ++i) {
        engine::Image& pip = UiFactory::CreateImage(pips, "Pip" + std::to_string(i),
                                                    engine::ImageShape::Circle, kind.colour);
        pip.raycastTarget = false;
        UiFactory::Place(pip.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f},
                         Vec2{static_cast<float>(i) * kPipStep, 0.0f}, Vec2{kPip});
        groups.emplace_back(&pip.gameObject().AddComponent<engine::CanvasGroup>());
    }
    // Comes after btnAction is set: SetPips fixes the maximum and refreshes the button through it.
    power.SetPips(std::move(groups));
}

// Creates the name line invisible and closed to the pointer, with empty text. The group and the
// text go back to the caller, which hands them to the manager.
std::pair<engine::CanvasGroup*, engine::Text*> BuildNameDisplay(engine::GameObject& hud) {
    engine::GameObject& root = UiFactory::CreateElement(hud, "PowerupName");
    UiFactory::Place(root, Vec2{0.5f, 0.5f}, Vec2{0.0f, 150.0f}, Vec2{640.0f, 64.0f});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    engine::Text& text = UiFactory::CreateText(root, "Text", "", 42.0f, TextAnchor::MiddleCenter);
    text.bold = true;
    text.wrap = false;
    text.raycastTarget = false;
    UiFactory::Stretch(text.gameObject());
    return {&group, &text};
}

// Creates the child object and its component, fills in the fields common to the kinds and appends
// it to the manager's list. The calls have to come in kKinds order, since the list position later
// picks the table row. Index 0 gives the input name Power1.
template <typename T>
T& AddKind(engine::GameObject& holder, PowerupMan& man, const Kind& kind, int index) {
    auto& power = holder.CreateChild(kind.object).AddComponent<T>();
    power.powerName = kind.name;
    power.colourTheme = kind.colour;
    power.axisCode = "Power" + std::to_string(index + 1);
    power.powerupMan = &man;
    man.powerups.emplace_back(&power);
    return power;
}

}  // namespace

PowerupSet BuildPowerups(engine::Scene& scene, engine::GameObject& hud, engine::Transform& fleet) {
    engine::GameObject& holder = scene.CreateObject("Powerups");
    auto& man = holder.AddComponent<PowerupMan>();

    auto& bolt = AddKind<pow_Bolt>(holder, man, kKinds[0], 0);
    bolt.boltEffect = &powerup_effects::Bolt(scene, fleet, kKinds[0].colour);
    auto& buff = AddKind<pow_DamBuff>(holder, man, kKinds[1], 1);
    const powerup_effects::Pair buffLook = powerup_effects::DamageBuff(scene, kKinds[1].colour);
    // The systems live in the scene and the buff keeps references to them: first for its start,
    // second for its end.
    buff.prtStart = &buffLook.first;
    buff.prtEnd = &buffLook.second;
    auto& bomb = AddKind<pow_GammaBomb>(holder, man, kKinds[2], 2);
    const powerup_effects::Pair bombLook = powerup_effects::GammaBomb(scene, kKinds[2].colour);
    bomb.partEffect = &bombLook.first;
    bomb.partEffect2 = &bombLook.second;
    auto& shield = AddKind<pow_Invulnerable>(holder, man, kKinds[3], 3);

    engine::GameObject& bar = UiFactory::CreateElement(hud, "PowerupBar");
    // Four slots and the three gaps between them: 4 × 80 + 3 × 10 = 350.
    UiFactory::Place(bar, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{20.0f, 16.0f},
                     Vec2{4.0f * kSlot + 3.0f * kGap, kSlot});
    // The game opens between levels, where the bar is hidden.
    auto& barGroup = bar.AddComponent<engine::CanvasGroup>();
    barGroup.SetAlpha(0.0f);
    barGroup.SetInteractable(false);
    barGroup.SetBlocksRaycasts(false);
    man.cgrpMain = &barGroup;
    int index = 0;
    // kKinds has four rows, so the list must hold no more than the four entries added above.
    for (const engine::Ref<Powerup>& p : man.powerups) {
        BuildSlot(bar, *p, kKinds[index], index);
        ++index;
    }
    const auto [nameGroup, nameText] = BuildNameDisplay(hud);
    man.PowerupNameDisplay = nameGroup;
    man.nameText = nameText;
    // The shield is returned beside the manager under its own type, which gives the caller
    // PlayClang; Powerup has no such method.
    return {man, shield};
}

}  // namespace game

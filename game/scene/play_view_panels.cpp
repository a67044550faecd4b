/*
 * Measures the interface that covers the field during a level. PlayViewPanels looks the elements
 * up once and returns a function that keeps references to them; each call of that function
 * measures them afresh, adds the controls of the saved scheme and shifts the edge bars' buttons to
 * their level position. Elements that were not found, or whose reference has emptied, are left
 * out.
 */
#include "game/scene/play_view_panels.hpp"

#include <algorithm>
#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

using RectRef = engine::Ref<engine::RectTransform>;

// The paths must match the object names in the scene: one that finds nothing drops out of the
// result without a message.
constexpr std::array kFixedPanels{
    "HudCanvas/HUD/Wallet",
    "HudCanvas/HUD/Status",
    "HudCanvas/HUD/Colony",
    "HudCanvas/HUD/LevelStuff/EnemyCounter",
    "HudCanvas/HUD/BossBar",
    "HudCanvas/HUD/InLevelScreen/HoldPlate",
    "HudCanvas/HUD/FleetControls/BtnAutopilot",
    "HudCanvas/HUD/PowerupBar",
};
constexpr std::array kPads{
    "HudCanvas/HUD/FleetControls/Pads/PadLeft",
    "HudCanvas/HUD/FleetControls/Pads/PadRight",
};
constexpr std::array kJoystick{
    "HudCanvas/HUD/FleetControls/Joystick/JoystickBase",
    "HudCanvas/HUD/FleetControls/Joystick/BtnFire",
};
// The bars slide by shares of their travel area's width (CanvasMan's rectangle).
constexpr const char* kBarArea = "MenuCanvas/UI";
constexpr const char* kLeftBar = "MenuCanvas/UI/MainButtons/BtnLeft";
constexpr const char* kRightBar = "MenuCanvas/UI/MainButtons/BtnRight";

// Gives an empty reference when the object or its RectTransform is missing.
RectRef RectAt(engine::Scene& scene, const char* path) {
    engine::GameObject* o = scene.Find(path);
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

template <std::size_t N>
std::vector<RectRef> RectsAt(engine::Scene& scene, const std::array<const char*, N>& paths) {
    std::vector<RectRef> out;
    for (const char* path : paths)
        if (RectRef r = RectAt(scene, path)) out.push_back(r);
    return out;
}

// The element's bounding rectangle on the screen, moved `dx` pixels sideways.
engine::Rect ScreenRect(const engine::RectTransform& rt, float dx = 0.0f) {
    const std::array<engine::Vec3, 4> corners = rt.GetWorldCorners();
    // Starting from a corner, not from zero, keeps the origin out of the box; taking the extremes
    // of all four also covers a turned or mirrored element.
    engine::Vec2 lo{corners[0]}, hi{corners[0]};
    for (const engine::Vec3& c : corners) {
        lo = glm::min(lo, engine::Vec2{c});
        hi = glm::max(hi, engine::Vec2{c});
    }
    return engine::Rect{lo.x + dx, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Whether an element is active is not asked, so a panel hidden at the moment still counts.
void AddAll(std::vector<engine::Rect>& out, const std::vector<RectRef>& rects) {
    for (const RectRef& r : rects)
        if (r) out.push_back(ScreenRect(*r));
}

// An edge bar's buttons where a level puts them: the bar's inner edge `shift` of the travel
// area's width in from its anchor, wherever a menu has slid it now.
void AddColumn(std::vector<engine::Rect>& out, const engine::RectTransform& bar, bool left,
               float areaWidth, float shift) {
    // The inner edge is the left bar's right side and the right bar's left side, hence the
    // opposite signs.
    const float now = left ? bar.OffsetMax().x : bar.OffsetMin().x;
    const float inLevel = (left ? 1.0f : -1.0f) * areaWidth * shift;
    // Canvas units become pixels through the bar's scale. With an area 1000 wide, a shift of 0.1,
    // a left bar now at -20 and a scale of 2, dx is (100 + 20) * 2 = 240.
    const float dx = (inLevel - now) * bar.transform().LossyScale().x;
    // The direct children are measured, not the bar, so the gaps between buttons are not counted
    // as covered.
    for (const engine::Transform* button : bar.transform().Children())
        if (const auto* rt = button->gameObject().GetComponent<engine::RectTransform>())
            out.push_back(ScreenRect(*rt, dx));
}

}  // namespace

std::function<std::vector<engine::Rect>()> PlayViewPanels(engine::Scene& scene) {
    const std::vector<RectRef> fixed = RectsAt(scene, kFixedPanels);
    const std::vector<RectRef> pads = RectsAt(scene, kPads);
    const std::vector<RectRef> joystick = RectsAt(scene, kJoystick);
    const RectRef area = RectAt(scene, kBarArea);
    const RectRef leftBar = RectAt(scene, kLeftBar);
    const RectRef rightBar = RectAt(scene, kRightBar);
    // The references are captured by value, so the function can outlive this call.
    return [=] {
        std::vector<engine::Rect> out;
        AddAll(out, fixed);
        // Read at each call, so a changed control scheme shows in the next result; any other
        // scheme adds no controls.
        const ControlSchemes scheme = DataMan::Data().controlScheme;
        if (scheme == ControlSchemes::Pads) AddAll(out, pads);
        if (scheme == ControlSchemes::Joystick) AddAll(out, joystick);
        const float width = area ? area->Rect().width : 0.0f;
        if (leftBar) AddColumn(out, *leftBar, true, width, UIMan::LevelBarShift());
        if (rightBar) AddColumn(out, *rightBar, false, width, UIMan::LevelBarShift());
        return out;
    };
}

}  // namespace game

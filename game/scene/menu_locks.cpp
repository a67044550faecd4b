/*
 * Puts locks and glows on menu stations that have already been built. BuildMenuLocks walks a table
 * of station names, finds each station's round button on a side bar and its row on the main menu,
 * and hangs a lock and a halo on them. The lock objects go into ProgressManager's list and the
 * halos into GlowUI's, both by fixed index, so the story can reach them without searching. Because
 * stations are found by name under `area`, the bars and the main menu must exist before the call;
 * a station with no bar button is passed over.
 */
#include "game/scene/menu_locks.hpp"

#include <array>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/scene/menu_look.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/menu_block.hpp"
#include "game/shell/pulse_alpha.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;
using menu_look::WithAlpha;

// Stands for "no second glow". It has to be tested before it is used as an index, since -1 cast to
// std::size_t becomes a huge number.
constexpr int kNone = -1;

// Which block covers a station and which glows mark it: the first on its edge-bar button,
// the second on its main-menu row.
struct StationMarks {
    // Must match the child name the bars and the main menu give this station, as it is the sole
    // key for finding both.
    const char* station;
    int block;
    // The first entry is used as an index without a check, so it must be a real glow; the second
    // may be kNone.
    std::array<int, 2> glows;
};

// The order of entries is free, because each carries its own block and glow indices. The Ark is
// the one station whose row has a glow of its own.
constexpr std::array<StationMarks, 9> kMarks{{
    {"BtnStructures", ProgressManager::kStructuresBlock, {GlowUI::kStructures, kNone}},
    {"BtnFormer", ProgressManager::kFormerBlock, {GlowUI::kFormer, kNone}},
    {"BtnArk", ProgressManager::kArkBlock, {GlowUI::kArkButton, GlowUI::kArkLaunch}},
    {"BtnSpeechLog", ProgressManager::kSpeechLogBlock, {GlowUI::kSpeechLog, kNone}},
    {"BtnHighScores", ProgressManager::kHighScoresBlock, {GlowUI::kHighScores, kNone}},
    {"BtnShip", ProgressManager::kShipBlock, {GlowUI::kCargoFull, kNone}},
    {"BtnReactor", ProgressManager::kReactorBlock, {GlowUI::kReactor, kNone}},
    {"BtnShipyard", ProgressManager::kShipyardBlock, {GlowUI::kShipyard, kNone}},
    {"BtnCollider", ProgressManager::kColliderBlock, {GlowUI::kCollider, kNone}},
}};

// Matches the height of the rows built in menu_screens.cpp; half of it, 32, rounds the row's ends
// fully.
constexpr float kRowHeight = 64.0f;
// How far a halo reaches past its target on each side. It is also added to the corner radius to
// keep the curves parallel: a row of 64 gets a halo 78 high with corners of 32 + 7 = 39, again
// exactly half.
constexpr float kGlowSpread = 7.0f;
const engine::Color kGlowColour{1.0f, 0.78f, 0.32f, 1.0f};

// A small padlock: a shackle ring over a rounded body, `size` high, centred in `parent`.
void Padlock(engine::GameObject& parent, float size, engine::Color colour) {
    engine::GameObject& lock = UiFactory::CreateElement(parent, "Padlock");
    UiFactory::Place(lock, Vec2{0.5f}, Vec2{0.0f}, Vec2{size});
    // The ring hangs from the top and the body stands on the bottom. Their heights, 0.56 and 0.58
    // of `size`, add up to 1.14, so the body overlaps the foot of the ring and the two read as one
    // shape. At size 22 the overlap is about 3 units.
    engine::Image& shackle =
        UiFactory::CreateImage(lock, "Shackle", engine::ImageShape::Ring, colour);
    shackle.ringThickness = size * 0.11f;
    shackle.raycastTarget = false;
    UiFactory::Place(shackle.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f},
                     Vec2{size * 0.56f});
    engine::Image& body =
        UiFactory::CreateImage(lock, "Body", engine::ImageShape::RoundedRectangle, colour);
    body.cornerRadius = size * 0.1f;
    body.raycastTarget = false;
    UiFactory::Place(body.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f},
                     Vec2{size * 0.78f, size * 0.58f});
}

// The lock over an edge bar's round button: the blocking object itself.
MenuBlock& BarLock(engine::Button& button) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& disc = UiFactory::CreateImage(
        button.gameObject(), "Lock", engine::ImageShape::Circle, WithAlpha(theme.panel, 0.86f));
    // The picture catches no pointers, so the block is handed the button itself to guard.
    disc.raycastTarget = false;
    UiFactory::Stretch(disc.gameObject());
    // Rim makes a rounded rectangle; the shape is changed here to follow the round button.
    menu_look::Rim(disc.gameObject(), theme.panelEdge, menu_look::kBarButtonSize / 2.0f).shape =
        engine::ImageShape::Circle;
    Padlock(disc.gameObject(), 22.0f, theme.textDim);
    // The component sits on the disc, so the object later stored as the blocking object is the
    // same one that shows the lock.
    auto& block = disc.gameObject().AddComponent<MenuBlock>();
    block.Guard(button);
    return block;
}

// The cover of a main-menu row while its section is locked: the row dimmed and a word on
// when it opens, in place of the row's own.
engine::GameObject& RowCover(engine::Button& row, bool left) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate =
        UiFactory::CreateImage(row.gameObject(), "Lock", engine::ImageShape::RoundedRectangle,
                               WithAlpha(theme.panel, 0.9f));
    plate.cornerRadius = kRowHeight / 2.0f;
    plate.raycastTarget = false;
    UiFactory::Stretch(plate.gameObject());
    const engine::TextAnchor align =
        left ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    // x is the left offset and y the right one. The wide side, 74, keeps the words clear of the
    // bar's round button, which lies over the row's inner end. These are the insets the row uses
    // for its own words, so the cover's words land in the same place.
    const Vec2 inset = left ? Vec2{24.0f, -74.0f} : Vec2{74.0f, -24.0f};
    engine::Text& title =
        menu_look::Line(plate.gameObject(), "Title", "Locked", 17.0f, align, theme.textDim);
    UiFactory::Stretch(title.gameObject(), Vec2{0.0f, 0.45f}, Vec2{1.0f}, Vec2{inset.x, 0.0f},
                       Vec2{inset.y, -6.0f});
    engine::Text& line = menu_look::Line(plate.gameObject(), "Line", "Opens as the story unfolds",
                                         12.0f, align, WithAlpha(theme.textDim, 0.8f));
    line.bold = false;
    UiFactory::Stretch(line.gameObject(), Vec2{0.0f}, Vec2{1.0f, 0.47f}, Vec2{inset.x, 8.0f},
                       Vec2{inset.y, 0.0f});
    return plate.gameObject();
}

// A pulsing halo just outside `target`, hidden until the story lights it.
engine::GameObject& Glow(engine::GameObject& target, bool round, float radius) {
    engine::Image& halo = UiFactory::CreateImage(
        target, "Glow", round ? engine::ImageShape::Ring : engine::ImageShape::RoundedRectangle,
        kGlowColour);
    halo.raycastTarget = false;
    // Ring thickness serves the round halo and outline width the rounded rectangle, whose outline
    // is set to zero when the ring is used.
    halo.ringThickness = 3.5f;
    halo.outlineWidth = round ? 0.0f : 3.0f;
    halo.cornerRadius = radius + kGlowSpread;
    halo.shadowSize = 14.0f;
    halo.shadowOffset = Vec2{0.0f};
    halo.shadowColor = WithAlpha(kGlowColour, 0.55f);
    // Negative lower and positive upper offsets grow the halo beyond its target: a button of 58
    // gets a halo of 72.
    UiFactory::Stretch(halo.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{-kGlowSpread},
                       Vec2{kGlowSpread});
    auto& group = halo.gameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    halo.gameObject().AddComponent<PulseAlpha>().cGrp = &group;
    halo.gameObject().SetActive(false);
    return halo.gameObject();
}

// Gives null for a null holder, a missing child or a child without a Button, so callers need a
// single test.
engine::Button* ButtonAt(engine::GameObject* holder, const char* name) {
    engine::GameObject* o = holder ? holder->FindChild(name) : nullptr;
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void BuildMenuLocks(engine::GameObject& area, ProgressManager& progress, GlowUI& glows) {
    engine::GameObject* menu = area.FindChild("MainMenu");
    engine::GameObject* left = area.Find("MainButtons/BtnLeft");
    engine::GameObject* right = area.Find("MainButtons/BtnRight");
    // Both lists are sized before the loop so that writing by index stays in range; slots that no
    // station fills remain null.
    progress.blockingObjects.assign(ProgressManager::kBlockCount, nullptr);
    glows.glowObjects.assign(GlowUI::kGlowCount, nullptr);

    for (const StationMarks& m : kMarks) {
        // The bar that holds the button also decides the side, and with it which way the row's
        // cover is aligned.
        engine::Button* button = ButtonAt(left, m.station);
        const bool onLeft = button != nullptr;
        if (!button) button = ButtonAt(right, m.station);
        engine::Button* row = ButtonAt(menu, m.station);
        // The lock lives on the bar button, so a station without one gets no marks, even if it has
        // a row.
        if (!button) continue;

        MenuBlock& block = BarLock(*button);
        if (row) {
            // One block serves both the button and the row, which leaves the story a single object
            // per section. The row's own words are looked up before the cover is added, because
            // the cover has children named "Title" and "Line" too.
            block.Guard(*row);
            for (const char* words : {"Title", "Line"})
                if (engine::GameObject* own = row->gameObject().FindChild(words))
                    block.Conceal(*own);
            block.Cover(RowCover(*row, onLeft));
        }
        progress.blockingObjects[static_cast<std::size_t>(m.block)] = &block.gameObject();

        glows.glowObjects[static_cast<std::size_t>(m.glows[0])] =
            &Glow(button->gameObject(), true, menu_look::kBarButtonSize / 2.0f);
        if (m.glows[1] != kNone && row)
            glows.glowObjects[static_cast<std::size_t>(m.glows[1])] =
                &Glow(row->gameObject(), false, kRowHeight / 2.0f);
        // Pressing the station, on its bar or its row, is what the glows asked for.
        const std::array<int, 2> marked = m.glows;
        // Both buttons get the same handler, so pressing the Ark's row also puts out the glow on
        // its bar button. `row` may be null here. The handler keeps its own copy of the indices.
        for (engine::Button* pressed : {button, row})
            if (pressed)
                pressed->onClick.Subscribe([marked] {
                    for (int g : marked)
                        if (g != kNone) GlowUI::SetGlow(g, false);
                });
    }

    // The Ark's upgrades are bought with settlers, who only come aboard at the first launch.
    if (engine::Button* ark = ButtonAt(left, "BtnArk")) {
        const engine::UiTheme& theme = engine::UiTheme::Default();
        engine::Image& badge = UiFactory::CreateImage(ark->gameObject(), "UpgradesLock",
                                                      engine::ImageShape::Circle, theme.surface);
        badge.raycastTarget = false;
        // Anchored to the button's lower right corner and moved 4 units inwards.
        UiFactory::Place(badge.gameObject(), Vec2{1.0f, 0.0f}, Vec2{-4.0f, 4.0f}, Vec2{20.0f});
        Padlock(badge.gameObject(), 12.0f, theme.accentWarm);
        // No button is given to this block, unlike the station locks. Its index is not in kMarks,
        // so it is stored by hand.
        auto& upgrades = badge.gameObject().AddComponent<MenuBlock>();
        progress.blockingObjects[ProgressManager::kArkUpgradesBlock] = &upgrades.gameObject();
    }
}

}  // namespace game

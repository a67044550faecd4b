/*
 * Builds the settings panel: its frame and heading, the tabs, the "General" page in full, the
 * other pages through their own builders, and the box that asks about a new resolution. One
 * SettingsMan on the root is the hub: the builders store references to their controls in its
 * fields, and the controls' callbacks call its methods through a reference tested at each press.
 * Pages and tab marks are filed by page index and must be in place before the first page is shown.
 * The panel is handed back inactive.
 */
#include "game/scene/settings_screen.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/interface_scale.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/settings_man.hpp"
#include "game/shell/settings_tab_keys.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Line;
using namespace settings_rows;

// Five sliders from one table, each calling its own setter with the value from 0 to 1.
void BuildSound(engine::GameObject& body, SettingsMan& settings) {
    engine::GameObject& sound = UiFactory::CreateElement(body, "Sound");
    UiFactory::Stretch(sound);
    Section(sound, "Caption", "SOUND", kLeftColumn, kSectionTop);
    const engine::Ref<SettingsMan> owner = &settings;
    struct Volume {
        const char* name;
        void (SettingsMan::*set)(float);
    };
    // The order is also the slot order in `settings.sliders`, so moving a line here changes which
    // slider the settings find at an index. The array's length comes from the sound player's
    // number of types.
    const std::array<Volume, SoundPlayer::numberOfTypes> volumes{{
        {"Master", &SettingsMan::SetVolMaster},
        {"Interface", &SettingsMan::SetVolGeneral},
        {"Effects", &SettingsMan::SetVolEffects},
        {"Dialogue", &SettingsMan::SetVolDialogue},
        {"Music", &SettingsMan::SetVolMusic},
    }};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        engine::Slider& s = PercentSliderRow(sound, volumes[i].name, volumes[i].name, kLeftColumn,
                                             kRowsTop + kRowStep * static_cast<float>(i));
        // The table is local, so the callback keeps a copy of the method pointer and not a
        // reference to its entry.
        const auto set = volumes[i].set;
        s.onValueChanged.Subscribe([owner, set](float v) {
            if (owner) (owner.Get()->*set)(v);
        });
        settings.sliders[i] = &s;
    }
}

// A plate with the track's title, six round buttons and the switch that decides whether this track
// takes its turn. The title starts empty and is handed to the settings.
void BuildMusic(engine::GameObject& body, SettingsMan& settings) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // Below the five volume rows: 116 + 5 * 46 + 18 = 364. The plate then runs from 388 to 572,
    // which leaves 24 at the panel's bottom, so a sixth volume would not fit without other
    // changes.
    constexpr float kTop = kRowsTop + kRowStep * 5.0f + 18.0f;
    Section(body, "MusicCaption", "MUSIC", kLeftColumn, kTop);
    engine::Image& plate = menu_look::Plate(body, "Music", 0.9f, 14.0f);
    plate.color = menu_look::WithAlpha(theme.surface, 0.6f);
    plate.shadowSize = 0.0f;
    Put(plate.gameObject(), kLeftColumn, kTop + 24.0f, kColumnWidth, 184.0f);
    engine::GameObject& music = plate.gameObject();

    engine::Text& title = Line(music, "Title", "", 17.0f, TextAnchor::MiddleCenter, theme.text);
    menu_look::Fitted(title, 12.0f);
    Put(title.gameObject(), 16.0f, 10.0f, kColumnWidth - 32.0f, 30.0f);
    settings.musicTrackTitle = &title;

    const engine::Ref<SettingsMan> owner = &settings;
    constexpr float kButton = 50.0f;
    constexpr int kButtons = 6;
    // Shares out what the buttons leave: (464 - 32 - 300) / 5 = 26.4. The sixth button then starts
    // at 16 + 5 * 76.4 = 398 and ends at 448, the same 16 from the plate's right edge.
    const float gap = (kColumnWidth - 32.0f - kButton * kButtons) / (kButtons - 1);
    struct Control {
        const char* name;
        const char* caption;
        char32_t icon;
        int state;  // the play state it chooses, or -1 (back), -2 (forward)
    };
    const std::array<Control, kButtons> controls{{
        {"BtnTrackBack", "Back", engine::icons::kSkipBack, -1},
        {"BtnPlay", "In order", engine::icons::kPlay, static_cast<int>(PlayState::playing)},
        {"BtnShuffle", "Shuffle", engine::icons::kShuffle, static_cast<int>(PlayState::shuffling)},
        {"BtnLoop", "Loop", engine::icons::kRepeat, static_cast<int>(PlayState::looping)},
        {"BtnPause", "Pause", engine::icons::kPause, static_cast<int>(PlayState::paused)},
        {"BtnTrackForward", "Next", engine::icons::kSkipForward, -2},
    }};
    // Slots are indexed by the play state's number, not by the button's position, so they must
    // exist before the loop writes to them. A state numbered 5 or more would need a longer list.
    settings.playButtons.assign(5, {});
    for (int i = 0; i < kButtons; ++i) {
        const Control& c = controls[static_cast<std::size_t>(i)];
        engine::Button& b =
            UiFactory::CreateIconButton(music, c.name, c.icon, engine::ButtonStyle::Secondary);
        const float left = 16.0f + (kButton + gap) * static_cast<float>(i);
        Put(b.gameObject(), left, 48.0f, kButton, kButton);
        engine::Text& caption = Line(music, std::string(c.name) + "Caption", c.caption, 11.0f,
                                     TextAnchor::MiddleCenter, theme.textDim);
        // As wide as a button and a gap, and shifted left by half a gap, so it is centred under
        // its button and just meets its neighbours.
        Put(caption.gameObject(), left - gap / 2.0f, 100.0f, kButton + gap, 16.0f);
        const int state = c.state;
        // The two negative values change the track: -1 passes false for back, -2 passes true for
        // forward. They must leave the loop here, since they choose no play state and would be
        // invalid as an index below.
        if (state < 0) {
            b.onClick.Subscribe([owner, state] {
                if (owner) owner->BtnTrackChange(state == -2);
            });
            continue;
        }
        engine::Image& mark =
            UiFactory::CreateImage(b.gameObject(), "Mark", engine::ImageShape::Ring, theme.accent);
        mark.ringThickness = 3.0f;
        mark.raycastTarget = false;
        // A ring of 58 around a button of 50 shows 4 units outside it on each side.
        UiFactory::Place(mark.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{kButton + 8.0f});
        mark.gameObject().SetActive(false);
        // The button's ring is filed under its state, hidden until the settings show it.
        settings.playButtons[static_cast<std::size_t>(state)] = &mark.gameObject();
        b.onClick.Subscribe([owner, state] {
            if (owner) owner->BtnMusicStateChange(static_cast<PlayState>(state));
        });
    }
    // A saved `play` state replays the track, as "In order" shows.
    settings.playButtons[static_cast<std::size_t>(PlayState::play)] =
        settings.playButtons[static_cast<std::size_t>(PlayState::playing)];

    engine::Button& skip = UiFactory::CreateButton(music, "BtnAutoPlay", "This track plays in turn",
                                                   engine::ButtonStyle::Secondary);
    Put(skip.gameObject(), 16.0f, 128.0f, kColumnWidth - 32.0f, kRowHeight);
    if (engine::GameObject* label = skip.gameObject().FindChild("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) t->fontSize = 15.0f;
    // Index 0 is the check for "On" and index 1 the cross for "Off"; the loop and `songStateIcons`
    // use the same order.
    const std::array<std::pair<char32_t, engine::Color>, 2> icons{
        {{engine::icons::kCheck, theme.success}, {engine::icons::kClose, theme.danger}}};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::Image& icon = UiFactory::CreateIcon(skip.gameObject(), i == 0 ? "On" : "Off",
                                                    icons[i].first, icons[i].second);
        icon.raycastTarget = false;
        // Both icons share one spot, 14 units in from the right edge, so they would overlap if
        // shown together.
        UiFactory::Place(icon.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-14.0f, 0.0f},
                         Vec2{18.0f});
        settings.songStateIcons[i] = &icon.gameObject();
    }
    // The starting state is set after both icon slots are filled.
    settings.SetSongBtnState(true);
    skip.onClick.Subscribe([owner] {
        if (owner) owner->BtnMusicSkipSwitch();
    });
}

// Three lists in the right column, at 116, 162 and 208. They are created without options and reach
// the settings by reference.
void BuildDisplay(engine::GameObject& body, SettingsMan& settings) {
    engine::GameObject& display = UiFactory::CreateElement(body, "Display");
    UiFactory::Stretch(display);
    Section(display, "Caption", "DISPLAY", kRightColumn, kSectionTop);
    settings.qualityDropdown = &ListRow(display, "Quality", "Quality", kRightColumn, kRowsTop);
    settings.screenDropdown =
        &ListRow(display, "Screen", "Screen", kRightColumn, kRowsTop + kRowStep);
    settings.resDropdown =
        &ListRow(display, "Resolution", "Resolution", kRightColumn, kRowsTop + 2.0f * kRowStep);
    // The bindings read the fields set just above, so they have to follow them.
    BindList(*settings.qualityDropdown, settings, &SettingsMan::QualityChange);
    BindList(*settings.screenDropdown, settings, &SettingsMan::ScreenChange);
    BindList(*settings.resDropdown, settings, &SettingsMan::ResChange);
}

// Six switches in two columns. The first four belong to the settings and come from a table; the
// screen effects and the tips are wired by hand, because their presses go elsewhere.
void BuildSwitches(engine::Scene& scene, engine::GameObject& body, SettingsMan& settings) {
    // Below the three display rows: 116 + 138 + 8 = 262.
    constexpr float kTop = kRowsTop + 3.0f * kRowStep + 8.0f;
    Section(body, "SwitchesCaption", "SWITCHES", kRightColumn, kTop);
    engine::GameObject& switches = UiFactory::CreateElement(body, "Switches");
    UiFactory::Stretch(switches);
    const engine::Ref<SettingsMan> owner = &settings;
    // Two cells with a gap of 10 share the column: (464 - 10) / 2 = 227.
    constexpr float kCell = (kColumnWidth - 10.0f) / 2.0f;
    // Numbers the cells row by row: the remainder picks the column and the quotient the row. Cell
    // 3 lands in the second column and second row, at left 512 + 237 = 749 and top 262 + 24 + 46 =
    // 332.
    const auto cell = [&](int i, const char* name, const char* label) {
        return SwitchRow(switches, name, label, kRightColumn + (i % 2) * (kCell + 10.0f),
                         kTop + 24.0f + static_cast<float>(i / 2) * kRowStep, kCell);
    };
    // The switches the settings keep themselves: what a press calls, and where its mark goes.
    struct Own {
        const char* name;
        const char* label;
        void (SettingsMan::*press)();
        engine::Ref<engine::GameObject> SettingsMan::*mark;
    };
    const std::array<Own, 4> own{{
        {"CamShake", "Camera shake", &SettingsMan::BtnSwitchCamShake,
         &SettingsMan::camShakeActiveFill},
        {"AntiAlias", "Anti-aliasing", &SettingsMan::BtnSwitchAntiAlias,
         &SettingsMan::antiAliasActiveFill},
        {"FrameRate", "Frame rate", &SettingsMan::BtnFPSSwitch, &SettingsMan::fpsActiveFill},
        {"ShipMarker", "Ship marker", &SettingsMan::BtnSwitchShipMarker,
         &SettingsMan::markerActiveFill},
    }};
    for (std::size_t i = 0; i < own.size(); ++i) {
        const Switch row = cell(static_cast<int>(i), own[i].name, own[i].label);
        // Copied for the callback, which runs long after this table is gone.
        const auto press = own[i].press;
        row.button.onClick.Subscribe([owner, press] {
            if (owner) (owner.Get()->*press)();
        });
        // Stores the mark's object in the field the table names, so the settings can show the
        // switch as on or off.
        settings.*(own[i].mark) = &row.mark;
    }
    // Cells 4 and 5 continue the numbering after the table's four; a fifth entry there would need
    // both of these moved on.
    const Switch effects = cell(4, "ScreenEffects", "Screen effects");
    effects.button.onClick.Subscribe([] {
        // Looked up at each press, so the switch does nothing when there is no such object.
        if (PostPosMan::instance) PostPosMan::instance->ToggleActive();
    });
    // The mark is linked once, while the panel is built, so the object must already be in the
    // scene by then. Otherwise the mark stays hidden, as SwitchRow leaves it.
    if (PostPosMan* post = scene.FindObjectOfType<PostPosMan>(true))
        post->toggltBtnFill = &effects.mark;
    const Switch tips = cell(5, "Tips", "Tips");
    tips.button.onClick.Subscribe([owner] {
        // The action is supplied from outside and may still be unset; an unset one is skipped.
        if (owner && owner->switchTips) owner->switchTips();
    });
    settings.tipsMark = &tips.mark;
}

// The question after a change of resolution: a cover over the panel, a box with a countdown, and
// two answers. It only lays these out and hands the settings the text, the "Keep" button and the
// cover; the counting is not done here.
void BuildConfirmation(engine::GameObject& panel, SettingsMan& settings) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // Over the whole panel, catching every pointer meant for what lies under it.
    engine::Image& cover =
        UiFactory::CreateImage(panel, "Confirm", engine::ImageShape::RoundedRectangle,
                               menu_look::WithAlpha(theme.panel, 0.55f));
    cover.cornerRadius = 18.0f;
    UiFactory::Stretch(cover.gameObject());
    engine::Image& box = menu_look::Plate(cover.gameObject(), "Box", 1.0f, 16.0f);
    // The box takes pointers as well, so a press beside its buttons ends at the box.
    box.raycastTarget = true;
    UiFactory::Place(box.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{460.0f, 230.0f});
    menu_look::Rim(box.gameObject(), theme.accentWarm, 16.0f);
    engine::GameObject& b = box.gameObject();
    engine::Text& question =
        Line(b, "Question", "Keep this resolution?", 22.0f, TextAnchor::MiddleCenter, theme.text);
    Put(question.gameObject(), 20.0f, 18.0f, 420.0f, 32.0f);
    engine::Text& note = Line(b, "Note", "The previous one comes back in", 15.0f,
                              TextAnchor::MiddleCenter, theme.textDim);
    note.bold = false;
    Put(note.gameObject(), 20.0f, 56.0f, 420.0f, 22.0f);
    // The figure is a starting text; the settings get the reference through which to change it.
    engine::Text& seconds =
        Line(b, "Seconds", "8", 40.0f, TextAnchor::MiddleCenter, theme.accentWarm);
    Put(seconds.gameObject(), 20.0f, 80.0f, 420.0f, 50.0f);
    settings.txtResetTimer = &seconds;

    const engine::Ref<SettingsMan> owner = &settings;
    engine::Button& keep =
        UiFactory::CreateButton(b, "BtnKeep", "Keep", engine::ButtonStyle::Primary);
    Put(keep.gameObject(), 40.0f, 156.0f, 180.0f, 48.0f);
    keep.onClick.Subscribe([owner] {
        // Both answers go through the same method and differ only in the constant they pass.
        if (owner) owner->BtnSetTimer(SettingsMan::kKeepTimer);
    });
    engine::Button& revert =
        UiFactory::CreateButton(b, "BtnRevert", "Revert", engine::ButtonStyle::Secondary);
    // Two buttons of 180 with 20 between them leave 40 on either side of the box's 460.
    Put(revert.gameObject(), 240.0f, 156.0f, 180.0f, 48.0f);
    revert.onClick.Subscribe([owner] {
        if (owner) owner->BtnSetTimer(SettingsMan::kRevertTimer);
    });
    settings.keepButton = &keep.gameObject();
    // The field holds the cover, not the box: activating it brings up the question together with
    // what blocks the panel beneath.
    settings.resetResCanvas = &cover.gameObject();
    cover.gameObject().SetActive(false);
}

// The heading's tabs, between the title and "Back": one per page, the shown one marked by
// an accent bar under its name.
void BuildTabs(engine::GameObject& header, SettingsMan& settings) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    // Tab i starts at 220 + 132 * i, so a fourth ends at 740. "Back" begins at 952 - 140 = 812 in
    // the heading, and a fifth tab would end at 872 and overlap it.
    constexpr float kTabWidth = 124.0f;
    constexpr float kTabGap = 8.0f;
    constexpr float kTabsLeft = 220.0f;
    const engine::Ref<SettingsMan> owner = &settings;
    for (int i = 0; i < SettingsMan::kPages; ++i) {
        const char* name = SettingsMan::PageNames[static_cast<std::size_t>(i)];
        // The page's name serves as the label and, after "Tab", as the object's name; Page names
        // its object from the same list.
        engine::Button& tab = UiFactory::CreateButton(header, std::string("Tab") + name, name,
                                                      engine::ButtonStyle::Secondary);
        Put(tab.gameObject(), kTabsLeft + (kTabWidth + kTabGap) * static_cast<float>(i), 10.0f,
            kTabWidth, 44.0f);
        if (engine::GameObject* text = tab.gameObject().FindChild("Text"))
            if (auto* t = text->GetComponent<engine::Text>()) {
                t->fontSize = 16.0f;
                menu_look::Fitted(*t, 11.0f);
            }
        engine::Image& bar = UiFactory::CreateImage(
            tab.gameObject(), "Shown", engine::ImageShape::RoundedRectangle, theme.accent);
        bar.cornerRadius = 2.0f;
        bar.raycastTarget = false;
        // Anchored along the tab's bottom edge: it spans the width less 14 at either end and lies
        // 3 to 7 units up, so it is 4 high.
        UiFactory::Stretch(bar.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{14.0f, 3.0f},
                           Vec2{-14.0f, 7.0f});
        settings.tabMarks[static_cast<std::size_t>(i)] = &bar.gameObject();
        // `i` is captured by value, so each tab keeps its own page number after the loop has moved
        // on.
        tab.onClick.Subscribe([owner, i] {
            if (owner) owner->ShowPage(i);
        });
    }
}

// Creates an empty page filling the body and files it under its index, where the settings look for
// it. The builders then add their sections to the returned object.
engine::GameObject& Page(engine::GameObject& body, SettingsMan& settings, int index) {
    engine::GameObject& page =
        UiFactory::CreateElement(body, SettingsMan::PageNames[static_cast<std::size_t>(index)]);
    UiFactory::Stretch(page);
    settings.pages[static_cast<std::size_t>(index)] = &page;
    return page;
}

}  // namespace

// The method is passed as a member pointer, so one helper serves lists on several pages. The
// callback holds a testable reference to the settings and hands on the index the list reports.
void BindList(engine::Dropdown& list, SettingsMan& settings, void (SettingsMan::*change)(int)) {
    const engine::Ref<SettingsMan> owner = &settings;
    list.onValueChanged.Subscribe([owner, change](int v) {
        if (owner) (owner.Get()->*change)(v);
    });
}

// Builds from the outside in: root, settings, frame, heading, pages, confirmation. `parent` is
// where the root is attached, and the scene is needed for finding the screen effects.
SettingsMan& BuildSettingsPanel(engine::Scene& scene, engine::Transform& parent) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& root = UiFactory::CreateElement(parent.gameObject(), "SettingsPanel");
    UiFactory::Stretch(root);
    // Comes before everything that takes `settings`, because all the builders write into this
    // component.
    auto& settings = root.AddComponent<SettingsMan>();
    // Applies when the parent itself carries a canvas; the size passed on is the whole panel, 1000
    // x 596.
    if (auto* canvas = parent.gameObject().GetComponent<engine::Canvas>())
        interface_scale::KeepWhole(*canvas, Vec2{kWidth, kHeight});
    // Set when the app was started windowed or runs headless. With no current app the field keeps
    // its default.
    if (const engine::App* app = engine::App::Current())
        settings.keepCommandLineScreen = app->options().windowed || app->Headless();

    engine::Image& panel = menu_look::Plate(root, "Panel", 0.97f, 18.0f);
    panel.raycastTarget = true;
    UiFactory::Place(panel.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{kWidth, kHeight});
    menu_look::Rim(panel.gameObject(), theme.panelEdge, 18.0f);

    // Everything but the confirmation, the heading's Back too, waits while the box asks.
    engine::GameObject& body = UiFactory::CreateElement(panel.gameObject(), "Body");
    UiFactory::Stretch(body);
    // One group over the body lets the settings hold back the heading and all pages at once. The
    // confirmation is attached to the panel instead, so it stays outside this group.
    settings.panelBody = &body.AddComponent<engine::CanvasGroup>();
    engine::GameObject& header = UiFactory::CreateElement(body, "Header");
    // The heading is 952 wide, and the tabs and "Back" are placed in its own coordinates.
    Put(header, kPad, 14.0f, kWidth - 2.0f * kPad, 64.0f);
    engine::Text& caption =
        Line(header, "Caption", "PREFERENCES", 13.0f, TextAnchor::MiddleLeft, theme.accent);
    Put(caption.gameObject(), 0.0f, 0.0f, 200.0f, 20.0f);
    engine::Text& title =
        Line(header, "Title", "Settings", 28.0f, TextAnchor::MiddleLeft, theme.text);
    Put(title.gameObject(), 0.0f, 20.0f, 200.0f, 40.0f);
    engine::Button& back =
        UiFactory::CreateButton(header, "BtnBack", "Back", engine::ButtonStyle::Secondary);
    UiFactory::Place(back.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f},
                     Vec2{140.0f, 44.0f});
    const engine::Ref<SettingsMan> owner = &settings;
    back.onClick.Subscribe([owner] {
        // Where "Back" leads is set by whoever opens the panel; while that is unset, a press does
        // nothing.
        if (owner && owner->onBack) owner->onBack();
    });
    BuildTabs(header, settings);

    // Each page is created and filed just before its content is built, so the index and the
    // builder on a line must belong together.
    engine::GameObject& general = Page(body, settings, SettingsMan::kGeneralPage);
    BuildSound(general, settings);
    BuildMusic(general, settings);
    BuildDisplay(general, settings);
    BuildSwitches(scene, general, settings);
    BuildGamePage(Page(body, settings, SettingsMan::kGamePage), settings);
    BuildControlsPage(Page(body, settings, SettingsMan::kControlsPage), settings);
    BuildAccessPage(Page(body, settings, SettingsMan::kAccessPage), settings);
    // Attached to the panel after the body, as a sibling that covers it.
    BuildConfirmation(panel.gameObject(), settings);
    root.AddComponent<SettingsTabKeys>().settings = &settings;
    // Needs the pages and tab marks filed above, so it must stay after them.
    settings.ShowPage(SettingsMan::kGeneralPage);
    // Hidden last, once everything is wired; the caller activates the root to open the panel.
    root.SetActive(false);
    return settings;
}

}  // namespace game

/*
 * Builds the page of comfort options: a list for the interface's scale, then two switches with a
 * note under each. Each control gets a callback into the settings, and the settings get a
 * reference back to the list and to the switches' marks, so that they can show the current state.
 * The switches come from a small table of member pointers walked by one loop.
 */
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

using namespace settings_rows;

void BuildAccessPage(engine::GameObject& page, SettingsMan& settings) {
    engine::GameObject& comfort = engine::UiFactory::CreateElement(page, "Comfort");
    engine::UiFactory::Stretch(comfort);
    Section(comfort, "Caption", "COMFORT", kLeftColumn, kSectionTop);
    engine::Dropdown& scale = ListRow(comfort, "Scale", "Interface", kLeftColumn, kRowsTop);
    BindList(scale, settings, &SettingsMan::InterfaceScaleChange);
    // The list is created empty; the settings need this reference to reach it later.
    settings.scaleDropdown = &scale;
    NoteText(comfort, "ScaleNote",
             "Panels and dialogue grow to the screen's edges; the HUD where there is room.",
             kLeftColumn, kRowsTop + kRowHeight + 6.0f, 2);

    // The callbacks outlive this function, so they hold a reference they can test before calling.
    const engine::Ref<SettingsMan> owner = &settings;
    // One switch: its texts, the method a press calls, and the settings' field that receives its
    // mark.
    struct Comfort {
        const char* name;
        const char* label;
        const char* note;
        void (SettingsMan::*press)();
        engine::Ref<engine::GameObject> SettingsMan::*mark;
    };
    const Comfort switches[] = {
        {"ReducedFlashing", "Reduced flashing",
         "Whiteouts, bloom and the planet's flashes rise lower and slower.",
         &SettingsMan::BtnSwitchReducedFlashing, &SettingsMan::reducedFlashingFill},
        {"ReducedShake", "Reduced shake",
         "The camera shakes about a third as hard (\"Camera shake\" turns it off).",
         &SettingsMan::BtnSwitchReducedShake, &SettingsMan::reducedShakeFill},
    };
    // Below the scale's note, which runs from 162 to 202: 116 + 92 + 10 puts the first switch at
    // 218.
    float top = kRowsTop + 2.0f * kRowStep + 10.0f;
    for (const Comfort& c : switches) {
        const Switch row = SwitchRow(comfort, c.name, c.label, kLeftColumn, top, kColumnWidth);
        // Copied out because `c` refers to a local table that is gone by the time the button is
        // pressed.
        const auto press = c.press;
        row.button.onClick.Subscribe([owner, press] {
            if (owner) (owner.Get()->*press)();
        });
        // `row.mark` is itself a reference, so this stores the mark's object and not the address
        // of a local.
        settings.*(c.mark) = &row.mark;
        NoteText(comfort, (std::string(c.name) + "Note").c_str(), c.note, kLeftColumn,
                 top + kRowHeight + 6.0f, 2);
        // A switch and its two-line note take 86 units, so a step of 102 leaves 16 before the next
        // switch, at 320.
        top += 2.0f * kRowStep + 10.0f;
    }
}

}  // namespace game

#include "engine/scene/game_object.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

using namespace settings_rows;

void BuildControlsPage(engine::GameObject& page, SettingsMan& settings) {
    Section(page, "SchemeCaption", "SCHEME", kLeftColumn, kSectionTop);
    settings.schemeDropdown = &ListRow(page, "Scheme", "Scheme", kLeftColumn, kRowsTop);
    BindList(*settings.schemeDropdown, settings, &SettingsMan::SchemeChange);
    settings.schemeTextBox =
        &NoteText(page, "SchemeText", "", kLeftColumn, kRowsTop + kRowHeight + 8.0f, 3);
}

}  // namespace game

#include "engine/scene/game_object.hpp"
#include "game/scene/settings_pages.hpp"
#include "game/scene/settings_rows.hpp"
#include "game/shell/settings_man.hpp"

namespace game {

using namespace settings_rows;

void BuildAccessPage(engine::GameObject& page, SettingsMan& /*settings*/) {
    Section(page, "ComfortCaption", "COMFORT", kLeftColumn, kSectionTop);
}

}  // namespace game

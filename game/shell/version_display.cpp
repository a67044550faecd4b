/*
 * Writes the game name, a dash and the running program's version on the assigned label, or on this
 * object's own Text when none is assigned.
 */
#include "game/shell/version_display.hpp"

#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace game {

void VersionDisplay::Start() {
    engine::Text* label = text ? text.Get() : GetComponent<engine::Text>();
    const engine::App* app = engine::App::Current();
    if (label && app) label->text = gameName + " - " + app->Version();
}

}  // namespace game

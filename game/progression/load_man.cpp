/*
 * Deletes the save after two key presses: Update turns the keys into ClearData calls, and
 * warningShowing carries the question from the first press to the second, so confirming without
 * having been asked does nothing.
 */
#include "game/progression/load_man.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/save_file.hpp"

namespace game {

std::filesystem::path LoadMan::SaveFolder() const {
    if (!folder.empty()) return folder;
    if (auto* app = engine::App::Current()) return app->DataFolder();
    return {};
}

void LoadMan::Start() {
    if (warningText && SaveFile(SaveFolder()).Exists()) warningText->text = kPrompt;
}

void LoadMan::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) ClearData(false);
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) ClearData(true);
}

void LoadMan::ClearData(bool confirmed) {
    if (!confirmed) {
        warningShowing = true;
        if (warningText) {
            warningText->text = kConfirm;
            warningText->color.a = std::min(1.0f, warningText->color.a + 1.0f);
        }
        return;
    }
    if (!warningShowing) return;
    SaveFile(SaveFolder()).Delete();
    if (warningText) warningText->text = kCleared;
    // Ends the key polling along with the object, so the question cannot be raised again after the
    // deletion.
    scene().Destroy(gameObject());
}

}  // namespace game

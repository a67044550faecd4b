#pragma once
// The panel that exports the save and imports one (save_transfer.hpp), on a canvas of its
// own over the game. Export writes the file and puts the text on the clipboard. Import
// offers the newest export files of the data folder and the clipboard's text, shows why
// anything is refused, and asks before it replaces the game. Paths: "SaveTransfer/Card/Inner"
// / "BtnExport", "BtnImport", "BtnClose", "Status", "Choices/File0".."File2",
// "Choices/BtnPaste", "Confirm/BtnReplace", "Confirm/BtnCancel".
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/save_transfer.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveTransferPanel : public engine::Component {
public:
    static inline SaveTransferPanel* instance = nullptr;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::GameObject> choices, confirm;
    std::array<engine::Ref<engine::Button>, save_transfer::kFilesOffered> fileButtons;

    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    const std::string& StatusText() const { return statusText_; }

    void BtnExport();
    // Shows what can be imported: the export files found and the clipboard.
    void BtnImport();
    void BtnImportFile(std::size_t index);
    void BtnPaste();
    void BtnReplace();
    void BtnCancel();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void SetStatus(std::string text);
    void Consider(const save_transfer::Checked& checked);
    void ShowChoices(bool on);
    void ShowConfirm(bool on);

    bool open_ = false;
    std::string statusText_;
    std::vector<std::filesystem::path> files_;
    std::optional<SaveData> pending_;
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

SaveTransferPanel& BuildSaveTransferPanel(engine::GameObject& canvas);

// The menus' seam: opens the panel (nothing happens in a scene without one).
void OpenSaveTransferPanel();

}  // namespace game

#pragma once
// The start screen's keyboard way to delete the save: P asks, B confirms.
#include <filesystem>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

class LoadMan : public engine::Component {
public:
    static constexpr const char* kPrompt = "Press P to clear data";
    static constexpr const char* kConfirm =
        "Are you sure you want to clear all save files (irreversible)\nPress B to confirm deletion";
    static constexpr const char* kCleared = "Data has been cleared";

    engine::Ref<engine::Text> warningText;
    bool warningShowing = false;
    // Where the save lives; empty means the program's data folder.
    std::filesystem::path folder;

    void Start() override;
    void Update() override;
    // P: show the question. B (confirmed) after the question: delete the save.
    void ClearData(bool confirmed);

private:
    std::filesystem::path SaveFolder() const;
};

}  // namespace game

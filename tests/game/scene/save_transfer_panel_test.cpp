// The save transfer panel's flow: an export, the choices of an import, a refusal that
// says why, and the question asked before anything is replaced.
#include "game/scene/save_transfer_panel.hpp"

#include <gtest/gtest.h>

#include "engine/platform/clipboard.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/saved_games.hpp"
#include "game/progression/spine_fixture.hpp"

namespace game::testing {
namespace {

// Drives the save transfer panel through its button handlers, on a small scene holding just its
// canvas and the game's data. A test exports the running game, changes it, then imports from a
// file or the clipboard and reads the panel's status text and the current level. The level tells
// the two games apart: 4 is the exported one, 9 the one being played. An import only raises a
// question, and the game data changes after BtnReplace.
class SaveTransferPanelTest : public SpineTest {
protected:
    void StartWithPanel() {
        Start([](engine::Scene& s) {
            BuildSaveTransferPanel(
                engine::UiFactory::CreateCanvas(s, "TransferCanvas", 12).gameObject());
        });
        // Set after Start, so the running game is at level 4 before a test exports anything.
        data().otherData.currentLevel = 4;
        OpenSaveTransferPanel();
        ASSERT_TRUE(panel().IsOpen());
    }
    SaveTransferPanel& panel() { return *SaveTransferPanel::instance; }
    bool Confirming() { return panel().confirm->ActiveSelf(); }
    bool Has(const char* words) { return panel().StatusText().find(words) != std::string::npos; }
};

TEST_F(SaveTransferPanelTest, ExportThenImportItBackAfterTheQuestion) {
    StartWithPanel();
    panel().BtnExport();
    EXPECT_TRUE(Has("Exported as halcyra-export-")) << panel().StatusText();
    const std::string copied = engine::clipboard::Text();
    // The match includes the quotes and has no space after the colon, so it depends on the export
    // being written compactly.
    EXPECT_NE(copied.find("\"currentLevel\":4"), std::string::npos) << "the save as text";

    panel().BtnImport();
    EXPECT_TRUE(panel().choices->ActiveSelf());
    EXPECT_TRUE(panel().fileButtons[0]->gameObject().ActiveSelf()) << "the export just made";
    EXPECT_FALSE(panel().fileButtons[1]->gameObject().ActiveSelf());

    // The running game moves on to level 9 so that it differs from the export, letting the
    // question and the final result show which game is which.
    data().otherData.currentLevel = 9;
    panel().BtnImportFile(0);
    ASSERT_TRUE(Confirming()) << panel().StatusText();
    EXPECT_TRUE(Has("level 9")) << "the game it would replace";
    EXPECT_TRUE(Has("level 4")) << "the game it would load";
    panel().BtnCancel();
    EXPECT_FALSE(Confirming());
    Frames(2);
    EXPECT_EQ(data().otherData.currentLevel, 9) << "kept until the player says so";

    // The second import takes the clipboard route. The clipboard still holds the text of the
    // earlier export, so level 4 at the end can only have come from the paste.
    panel().BtnImport();
    panel().BtnPaste();
    ASSERT_TRUE(Confirming());
    panel().BtnReplace();
    Frames(2);
    EXPECT_EQ(DataMan::instance->otherData.currentLevel, 4);
}

TEST_F(SaveTransferPanelTest, AHostilePasteIsRefusedWithItsReason) {
    StartWithPanel();
    // Format and version are given so that the refusal is about the record itself: otherData is
    // there, but as the number 7 instead of an object.
    engine::clipboard::SetText("{\"format\": \"halcyra-save\", \"version\": 1, \"otherData\": 7}");
    panel().BtnImport();
    panel().BtnPaste();
    EXPECT_FALSE(Confirming());
    EXPECT_TRUE(Has("has no otherData record")) << panel().StatusText();
    panel().BtnReplace();  // a stray press with nothing pending does nothing
    Frames(2);
    EXPECT_EQ(data().otherData.currentLevel, 4);
}

}  // namespace
}  // namespace game::testing

// The speech log in the main scene: its station opens it once the story has, it lists the
// speeches read, newest first, five to a page, and picking one plays it again.
#include "game/progression/speech_log_pager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/shell/ui_man.hpp"
#include "story_fixture.hpp"

namespace game::testing {
namespace {

// Opens the speech log in the running main scene and reads back what its entries show, so the
// layout is tested along with the paging.
class SpeechLogViewTest : public StoryTest {
protected:
    engine::GameObject& Menu() { return *app_->scene().Find("MenuCanvas/UI/SpeechLogMenu"); }
    SpeechLogPager& Pager() { return *Menu().GetComponent<SpeechLogPager>(); }
    // The captions of the entries shown, top to bottom.
    std::vector<std::string> Shown() {
        engine::GameObject* list = Menu().Find("Entries/List");
        // The height is negated so that an ascending sort puts the top row first: anchors 0.9 and
        // 0.7 become -0.9 and -0.7.
        std::vector<std::pair<float, std::string>> rows;
        for (engine::Transform* t : list->transform().Children()) {
            engine::GameObject& entry = t->gameObject();
            // Entries that a short page does not need are inactive, so the last page gives two
            // captions, not five.
            if (!entry.ActiveSelf()) continue;
            rows.emplace_back(-entry.GetComponent<engine::RectTransform>()->AnchorMax().y,
                              entry.GetComponentInChildren<engine::Text>()->text);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (auto& r : rows) out.push_back(r.second);
        return out;
    }
    engine::Button& Station() {
        return *app_->scene()
                    .Find("MenuCanvas/UI/MainButtons/BtnLeft/BtnSpeechLog")
                    ->GetComponent<engine::Button>();
    }
};

TEST_F(SpeechLogViewTest, ListsTheReadSpeechesNewestFirstFiveToAPage) {
    // The speeches a fresh game begins with are finished first, so they do not add to the read
    // list while the test fills it.
    ReadAll();
    EXPECT_FALSE(Station().Interactable()) << "locked until the story opens it";
    progress().UnlockBlock(ProgressManager::kSpeechLogBlock);
    // This is a reference into the live save, so the changes below are what the log will list.
    std::vector<std::string>& names = read();
    names.clear();
    // The names go in from Sto00 to Sto11, oldest first as if just read, and twelve at five to a
    // page make pages of 5, 5 and 2.
    for (int n = 0; n < 12; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Sto%02d", n);
        for (const SpeechScptObj& s : SpeechManager::instance->speeches)
            if (s.name.rfind(name, 0) == 0) names.push_back(s.name);
    }
    ASSERT_EQ(names.size(), 12u);

    Station().onClick.Invoke();
    Seconds(1.0f);
    EXPECT_EQ(UIMan::instance->currentMenu, UIMan::blackBoxMenu);
    EXPECT_EQ(Pager().Pages(), 3);
    // The newest, Sto11, comes first and Sto07 last. A caption is the type followed by the title
    // without its mark, so "Sto00 Landfall" shows as "Story > Landfall".
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Story > Machina", "Story > After Vivoz", "Story > Vivoz",
                                        "Story > The Docks", "Story > A Name in the Static"}));

    Pager().BtnOlder();
    Seconds(0.1f);
    // The second page runs from Sto06 down to Sto02.
    EXPECT_EQ(Shown().front(), "Story > The Black Box");
    EXPECT_EQ(Shown().size(), 5u);
    Pager().BtnOlder();
    Pager().BtnOlder();  // no page past the last
    Seconds(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Story > Groundwork", "Story > Landfall"}));
    EXPECT_EQ(Menu().Find("Pages/PageText")->GetComponent<engine::Text>()->text, "3 / 3");
    EXPECT_FALSE(Pager().olderButton->Interactable());

    // Picking an entry tells it again without reading it twice.
    Menu()
        .Find("Entries/List")
        ->transform()
        .Children()[0]
        ->gameObject()
        .GetComponentInChildren<engine::Button>()
        ->onClick.Invoke();
    // The entry picked is the list's first child, yet it is the one shown last on this page. Child
    // order is not display order, which is why Shown() sorts by height.
    EXPECT_EQ(TextBoxMan::instance->currentSpeechFull.name, "Sto00 Landfall");
    EXPECT_EQ(read().size(), 12u);
}

}  // namespace
}  // namespace game::testing

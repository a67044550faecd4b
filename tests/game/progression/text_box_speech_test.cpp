// The speech catalogue behind the dialogue box: playing speeches once per game, look-ups
// by name and by type and index with their log lines, and the log of read speeches.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/speech_manager.hpp"
#include "text_box_fixture.hpp"

namespace {

using game::SpeechManager;
using game::SpeechType;

// Runs the speech manager against the real catalogue inside the dialogue-box scene and checks what
// it lets through, refuses, records and logs. Extend runs while the scene is being built and hands
// the manager the fixture's own record, so a test can write the read list before a call or inspect
// it afterwards. A speech that passes reaches the shared box, where currentSpeechFull tells which
// one is up. FinishSpeech has to free the box before the next speech can be seen there, since a
// second one would wait in the queue.
class SpeechLog : public halcyra_test::TextBoxFixture {
protected:
    void Extend(engine::Scene& s, engine::Canvas& canvas) override {
        speeches = &s.CreateObject("LevelEnd").AddComponent<SpeechManager>();
        speeches->otherData = &record;
        engine::GameObject& view =
            engine::UiFactory::CreateElement(canvas.gameObject(), "BlackBox");
        engine::UiFactory::Stretch(view);
        engine::GameObject& holder = engine::UiFactory::CreateElement(view, "Entries");
        speeches->repeatButtonHolder = holder.GetComponent<engine::RectTransform>();
    }

    // The shipped catalogue's speech of that name.
    const game::SpeechScptObj& Named(const char* name) const {
        // Returns a reference into the manager's catalogue, so the name passed must be one that it
        // holds.
        const game::SpeechScptObj* s = speeches->SpeechFromName(name);
        EXPECT_NE(s, nullptr) << name;
        return *s;
    }

    game::OtherData record;
    SpeechManager* speeches = nullptr;
};

TEST_F(SpeechLog, LoadsTheShippedCatalogueWhenCreated) {
    // An assertion rather than an expectation, because front() below needs a non-empty list.
    ASSERT_GE(speeches->speeches.size(), 5u);
    EXPECT_EQ(SpeechManager::instance, speeches);
    EXPECT_EQ(speeches->speeches.front().name, "Ach00 Machine Gun") << "name order";
}

TEST_F(SpeechLog, EveryShippedLineFitsTheDialogueBox) {
    engine::Text& text = *box->mainText;
    Frames(1);  // laid out once, so the text knows its rectangle
    const float room = text.GetComponent<engine::RectTransform>()->Rect().height;
    ASSERT_GT(room, 0.0f);
    for (const game::SpeechScptObj& s : speeches->speeches)
        for (const game::SpeechGroup& line : s.speechGroups) {
            // The text is set directly, with no speech started, so the whole line is measured at
            // once instead of a half-typed one.
            text.text = line.speechText;
            EXPECT_LE(text.PreferredSize().y, room) << s.name << ": " << line.speechText;
        }
}

TEST_F(SpeechLog, PlaysACatalogueSpeechOncePerGame) {
    EXPECT_TRUE(speeches->PlaySpeech(Named("Sys01 Welcome")));
    // The name is recorded when the speech starts, not when the player has finished it.
    EXPECT_EQ(record.readSpeechNames, (std::vector<std::string>{"Sys01 Welcome"}));
    EXPECT_EQ(box->currentSpeechFull.name, "Sys01 Welcome");
    // With the box free again, the refusal below comes from the read list and not from a speech
    // still on screen.
    FinishSpeech();
    EXPECT_FALSE(speeches->PlaySpeech(Named("Sys01 Welcome"))) << "already read";
    EXPECT_FALSE(box->speechInProgress);
    EXPECT_EQ(record.readSpeechNames.size(), 1u);
}

TEST_F(SpeechLog, ASpeechOutsideTheCatalogueIsReportedAndNotShown) {
    engine::Log::Clear();
    game::SpeechScptObj stranger = Speech("Sto99 Stranger", {"hello"});
    EXPECT_FALSE(speeches->PlaySpeech(stranger));
    EXPECT_TRUE(engine::Log::Contains("No speech found with speech name: Sto99 Stranger"));
    EXPECT_FALSE(box->speechInProgress);
    EXPECT_TRUE(record.readSpeechNames.empty());
}

TEST_F(SpeechLog, PlaysByTypeAndIndexInCatalogueOrder) {
    struct Case {
        int index;
        SpeechType type;
        const char* shown;  // nullptr: none at that index
        const char* log;
    };
    // The index counts from 0 within one type and is not the number in the name: System 0 is Sys01
    // and System 1 is Sys02, while Other 1 is Oth01. Negative indexes are reported like ones past
    // the end.
    const Case cases[] = {
        {0, SpeechType::System, "Sys01 Welcome", nullptr},
        {1, SpeechType::Other, "Oth01 Settlers", nullptr},
        {1, SpeechType::System, "Sys02 Controls", nullptr},
        {7, SpeechType::Other, nullptr, "No speech with tag (Other) found at index (7)"},
        {0, SpeechType::Achievement, "Ach00 Machine Gun", nullptr},
        {8, SpeechType::Achievement, nullptr,
         "No speech with tag (Achievement) found at index (8)"},
        {-1, SpeechType::System, nullptr, "No speech with tag (System) found at index (-1)"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so a message left by an earlier row cannot satisfy this one.
        engine::Log::Clear();
        EXPECT_EQ(speeches->PlaySpeech(c.index, c.type), c.shown != nullptr) << c.index;
        if (c.shown) {
            EXPECT_EQ(box->currentSpeechFull.name, c.shown);
            FinishSpeech();
        } else {
            EXPECT_TRUE(engine::Log::Contains(c.log)) << c.log;
        }
    }
    // Other 1 exists and was played by the second row, so the read list is what refuses it here.
    EXPECT_FALSE(speeches->PlaySpeech(1, SpeechType::Other)) << "read by then";
}

TEST_F(SpeechLog, StartSpeechReplaysWithoutTouchingTheReadList) {
    speeches->StartSpeech("Oth00 Reactor");
    EXPECT_EQ(box->currentSpeechFull.name, "Oth00 Reactor");
    EXPECT_TRUE(record.readSpeechNames.empty());
    // Without this the missing name could not be told apart: the box would still be busy with the
    // reactor speech.
    FinishSpeech();
    speeches->StartSpeech("Oth77 Missing");
    EXPECT_FALSE(box->speechInProgress);
}

TEST_F(SpeechLog, TheLogStacksReadSpeechesUpwardsFromTheFirst) {
    record.readSpeechNames = {"Sys01 Welcome", "Oth01 Settlers", "Sys02 Controls"};
    speeches->BuildUI();
    const engine::RectTransform& holder = *speeches->repeatButtonHolder;
    // Each entry takes 1/5.3 of the view's height and the holder hangs from the top, so three
    // entries put its lower edge at 1 - 0.566 = 0.434.
    EXPECT_NEAR(holder.AnchorMin().y, 1.0f - 3.0f / 5.3f, 1e-6f);
    EXPECT_EQ(holder.AnchorMax(), engine::Vec2(1.0f));
    ASSERT_EQ(holder.transform().Children().size(), 3u);

    struct Row {
        const char* caption;
        float bottom, top;
    };
    // Entries follow the order of reading, not of the catalogue, and share the holder equally. The
    // caption is the type followed by the name without its leading code.
    const Row rows[] = {{"System > Welcome", 0.0f, 1.0f / 3.0f},
                        {"Other > Settlers", 1.0f / 3.0f, 2.0f / 3.0f},
                        {"System > Controls", 2.0f / 3.0f, 1.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject& entry = holder.transform().Children()[i]->gameObject();
        const auto* rt = entry.GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rt->AnchorMin().y, rows[i].bottom, 1e-6f) << rows[i].caption;
        EXPECT_NEAR(rt->AnchorMax().y, rows[i].top, 1e-6f) << rows[i].caption;
        EXPECT_EQ(entry.GetComponentInChildren<engine::Text>()->text, rows[i].caption);
    }

    // Pressing an entry plays it again.
    holder.transform()
        .Children()[1]
        ->gameObject()
        .GetComponentInChildren<engine::Button>()
        ->onClick.Invoke();
    // This speech is already in the read list, so PlaySpeech would refuse it; an entry has to
    // replay it regardless.
    EXPECT_EQ(box->currentSpeechFull.name, "Oth01 Settlers");

    // A rebuild replaces the old entries (they go at the end of the frame).
    record.readSpeechNames.push_back("Ach00 Machine Gun");
    // Counting before the frame ends would still include the three old entries beside the four new
    // ones.
    speeches->BuildUI();
    Frames(1);
    EXPECT_EQ(speeches->repeatButtonHolder->transform().Children().size(), 4u);
}

TEST_F(SpeechLog, WithoutARecordTheReadListIsKeptAndTheGapIsLogged) {
    engine::Log::Clear();
    speeches->otherData = nullptr;
    // The manager must remember the speech by itself here, as the second call is refused with no
    // record to consult. Two calls leave one log line, so the gap is not repeated on every play.
    EXPECT_TRUE(speeches->PlaySpeech(Named("Ach00 Machine Gun")));
    EXPECT_FALSE(speeches->PlaySpeech(Named("Ach00 Machine Gun")));
    EXPECT_EQ(engine::Log::Count("no progress record set"), 1u);
}

}  // namespace

// The dialogue box: typing speed, taps, the queue of speeches, end actions, end delays,
// the music and sound hooks and the portraits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/progression/speaker_portraits.hpp"
#include "text_box_fixture.hpp"

namespace {

using game::Speaker;
using game::TextBoxMan;
using halcyra_test::TextBoxFixture;

// Fifty characters exactly.
const std::string kFifty = "Hostile ships are gathering beyond the outer moon.";

// Plays speeches through the box one frame at a time and checks its text, fade, sound calls, focus
// and queue after chosen numbers of frames. A test starts a speech with StartSpeech or
// SingleSpeech, lets frames type and fade it, and taps with SetSpeechNext: a tap completes a line
// being typed, moves on from a finished one, and closes the box after the last. speechInProgress
// stays true until the fade-out and any end delay are over, and queued speeches follow from there.
// EndSpeechAction is static and so outlives a single box, which means a test that adds actions
// must see them run or removed.
class TextBox : public TextBoxFixture {};

TEST_F(TextBox, TypesTwentyFiveCharactersASecond) {
    // The frame counts below rest on this length: 50 characters at 25 a second take 2 s, or 40
    // frames.
    ASSERT_EQ(kFifty.size(), 50u);
    box->SingleSpeech(Speaker::Core, kFifty);
    EXPECT_EQ(Shown(), "") << "a line starts empty";
    struct Case {
        int frames;  // at 0.05 s each, counted from the start of the line
        std::size_t shown;
    };
    // Each frame earns 25 * 0.05 = 1.25 characters and the fraction is carried but not shown: 4
    // frames give 5, and 39 give 48.75, shown as 48.
    const Case cases[] = {{1, 1}, {4, 5}, {20, 25}, {39, 48}, {40, 50}};
    int done = 0;
    for (const Case& c : cases) {
        // The table counts from the start of the line, so only the difference is run: 1, 3, 16, 19
        // and 1 frames.
        Frames(c.frames - done);
        done = c.frames;
        EXPECT_EQ(Shown(), kFifty.substr(0, c.shown)) << "after " << c.frames * kFrame << " s";
        EXPECT_EQ(box->running, c.shown < 50) << "after " << c.frames * kFrame << " s";
    }
}

TEST_F(TextBox, TypesCharactersNotBytes) {
    // The accented letter takes two bytes and the dash three. Four frames earn 5 characters, which
    // are 6 bytes here; counting bytes would drop the space. The fifth frame brings 6.25
    // characters and must add all three bytes of the dash together.
    box->SingleSpeech(Speaker::Mac, "Caf\xC3\xA9 \xE2\x80\x94 ok");  // "Café — ok"
    Frames(4);                                                       // 5 characters
    EXPECT_EQ(Shown(), "Caf\xC3\xA9 ");
    Frames(1);
    EXPECT_EQ(Shown(), "Caf\xC3\xA9 \xE2\x80\x94");
}

TEST_F(TextBox, TapFinishesTheLineThenMovesOnThenCloses) {
    box->StartSpeech(Speech("Sto01 Test", {kFifty, "Second line."}));
    // The music is turned down before any sound of the speech, and a voice left from earlier is
    // stopped before the start sound.
    EXPECT_EQ(calls, (std::vector<std::string>{"music 0.3", "stop voice", "start"}));
    calls.clear();
    Frames(10);  // half a second
    // Ten frames earn 12.5 characters, so 12 are shown.
    EXPECT_EQ(Shown(), kFifty.substr(0, 12));

    box->SetSpeechNext();
    EXPECT_EQ(box->currentSpeechIndex, 0) << "the first tap only completes the line";
    Frames(1);
    EXPECT_EQ(Shown(), kFifty);
    EXPECT_FALSE(box->running);
    EXPECT_EQ(box->continueCue->Alpha() > 0.0f, true) << "the cue shows once the line waits";

    // The line is complete by now, so this tap advances the index and empties the text at once,
    // with no frame in between.
    box->SetSpeechNext();
    EXPECT_EQ(box->currentSpeechIndex, 1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(box->continueCue->Alpha(), 0.0f) << "no cue while typing";
    EXPECT_EQ(calls, (std::vector<std::string>{"stop voice", "next"}));
    calls.clear();

    // Twenty frames are enough for 25 characters and the line has 12, so the next tap finds it
    // finished and closes the box.
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "Second line.");
    box->SetSpeechNext();
    EXPECT_FALSE(box->AcceptsTaps()) << "closing";
    EXPECT_FALSE(box->TextboxCanvasGroup->Interactable());
    EXPECT_TRUE(box->speechInProgress);
    box->SetSpeechNext();  // a tap while closing changes nothing
    // The closing tap moved the index to 2, one past the last line. The extra tap must not push it
    // to 3.
    EXPECT_EQ(box->currentSpeechIndex, 2);
    // Ten frames finish the fade, and one more frees the box. The speech still counts as in
    // progress when the alpha first reaches 0.
    Seconds(0.5f);
    EXPECT_EQ(Alpha(), 0.0f);
    Frames(1);
    EXPECT_FALSE(box->speechInProgress);
    EXPECT_FALSE(box->TextboxCanvasGroup->BlocksRaycasts());
    EXPECT_EQ(calls, (std::vector<std::string>{"stop voice", "start", "music 1.0"}));
}

TEST_F(TextBox, FadesInOverHalfASecondAfterItsDelay) {
    box->StartSpeech(Speech("Sto01 Test", {"Hello."}), 1.0f);
    EXPECT_TRUE(box->speechInProgress);
    // The box claims the pointer during the start delay although nothing is visible yet, but it
    // takes no taps until the delay is over.
    EXPECT_TRUE(box->TextboxCanvasGroup->BlocksRaycasts()) << "taken at once";
    EXPECT_FALSE(box->AcceptsTaps());
    box->SetSpeechNext();  // ignored until the box is up
    Seconds(0.95f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(box->TextboxCanvasGroup->Interactable());
    // The twentieth frame completes the 1 s delay. The five after it cover 0.25 s of the 0.5 s
    // fade, hence an alpha of 0.5, and six more run past its end, where the alpha must stop at
    // exactly 1.
    Frames(1);
    EXPECT_TRUE(box->TextboxCanvasGroup->Interactable());
    EXPECT_EQ(box->currentSpeechIndex, 0);
    Frames(5);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
    Frames(6);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(TextBox, SpeechesStartedTogetherFollowInTheOrderStarted) {
    std::vector<std::string> order;
    // Notes a speech when it is up and differs from the last one noted, so calling this every
    // frame gives one entry per speech.
    const auto watch = [&] {
        if (box->AcceptsTaps() && (order.empty() || order.back() != box->currentSpeechFull.name))
            order.push_back(box->currentSpeechFull.name);
    };
    box->StartSpeech(Speech("Sto01 A", {"a"}));
    box->StartSpeech(Speech("Sto02 B", {"b"}));
    box->StartSpeech(Speech("Sto03 C", {"c"}));
    // The speech on screen is not counted among those waiting.
    EXPECT_EQ(box->WaitingCount(), 2u);
    watch();
    // Close A; the moment the box frees, a newcomer must still queue behind B and C.
    FinishSpeech();
    box->StartSpeech(Speech("Sto04 D", {"d"}));
    // Both conditions are needed: between two speeches the box is free for a moment while others
    // still wait. The frame limit ends the test if the queue gets stuck.
    for (int i = 0; i < 600 && (box->speechInProgress || box->WaitingCount() > 0); ++i) {
        watch();
        if (box->AcceptsTaps()) box->SetSpeechNext();
        Frames(1);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Sto01 A", "Sto02 B", "Sto03 C", "Sto04 D"}));
}

TEST_F(TextBox, EndActionsRunOnceWhenTheNextSpeechHasFadedOut) {
    // The level-end check's speech is up; the planet's death adds an action and its own speech.
    box->StartSpeech(Speech("Sto01 Story", {"story"}));
    // The actions capture this list by reference, so they must all have run before the test
    // returns; the final count of 0 checks that.
    std::vector<std::string> ran;
    TextBoxMan::EndSpeechAction.Add([&] {
        ran.push_back("respawn");
        EXPECT_EQ(Alpha(), 0.0f) << "runs after the fade-out";
        // Added while the actions run: belongs to the close after this one.
        TextBoxMan::EndSpeechAction.Add([&] { ran.push_back("after death speech"); });
    });
    // Add returns a handle, and Remove takes the action out by it, so "removed" must never turn up
    // in the list.
    const auto dropped = TextBoxMan::EndSpeechAction.Add([&] { ran.push_back("removed"); });
    TextBoxMan::EndSpeechAction.Remove(dropped);
    box->SingleSpeech(Speaker::Core,
                      "Planet destroyed by outside forces.\nTransferring to temporal snapshot");

    // Stops on the frame that frees the box after the story. The queued planet speech takes over
    // one frame later, by which time the first action has already run.
    FinishSpeech();
    EXPECT_EQ(ran, (std::vector<std::string>{"respawn"}));
    Frames(1);
    EXPECT_EQ(box->currentSpeechFull.speechGroups[0].speechText.substr(0, 6), "Planet");
    FinishSpeech();
    EXPECT_EQ(ran, (std::vector<std::string>{"respawn", "after death speech"}));
    EXPECT_EQ(TextBoxMan::EndSpeechAction.Count(), 0u);
}

TEST_F(TextBox, SingleSpeechHoldsTheBoxForItsEndDelay) {
    box->SingleSpeech(Speaker::Core, "Welcome back.", 0.0f, 2.0f);
    box->StartSpeech(Speech("Sto01 Next", {"next"}));
    // Long enough to fade in and type all 13 characters, so a single tap is enough to close.
    Seconds(1.0f);
    box->SetSpeechNext();  // starts closing
    Seconds(0.5f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(box->speechInProgress) << "taken for the end delay";
    int waited = 0;
    while (box->speechInProgress && waited < 200) {
        Frames(1);
        ++waited;
    }
    // The delay is counted from the end of the fade-out. The margin of 2.5 frames, 0.125 s, allows
    // for the frames on which the delay begins and ends.
    EXPECT_NEAR(waited * kFrame, 2.0f, 2.5f * kFrame);
    // Reset when the box is freed, so the next speech does not inherit the 2 s.
    EXPECT_EQ(box->endSpeechDelay, 0.0f);
    Frames(1);
    EXPECT_EQ(box->currentSpeechFull.name, "Sto01 Next");
    EXPECT_TRUE(box->AcceptsTaps());
}

TEST_F(TextBox, AQueuedEndDelayDoesNotHoldUpTheSpeechBeforeIt) {
    box->StartSpeech(Speech("Sto01 First", {"first"}));
    box->SingleSpeech(Speaker::Core, "Queued notice.", 0.0f, 3.0f);
    // The 3 s belong to the queued notice and must not reach the box while the first speech is
    // still up.
    EXPECT_EQ(box->endSpeechDelay, 0.0f);
    Seconds(0.5f);
    box->SetSpeechNext();
    // Covers the 0.5 s fade and the frames that free the box and start the notice, yet stays far
    // below 3 s, so a delay applied too early would show.
    Seconds(0.8f);
    EXPECT_EQ(box->currentSpeechFull.speechGroups[0].speechText, "Queued notice.")
        << "the first speech freed the box at once";
}

TEST_F(TextBox, VoiceClipsPlayWithTheirLines) {
    game::SpeechScptObj s = Speech("Sto01 Voiced", {"one", "two"}, Speaker::Vivoz);
    s.speechGroups[0].speechClip = "vivoz_laugh";
    box->StartSpeech(s);
    Seconds(0.5f);
    box->SetSpeechNext();
    // The clip starts after the previous voice is stopped and before the start sound. The second
    // line has no clip, so it stops the voice without starting another.
    EXPECT_EQ(calls, (std::vector<std::string>{"music 0.3", "stop voice", "voice vivoz_laugh",
                                               "start", "stop voice", "next"}));
}

TEST_F(TextBox, ShowsEachSpeakersPortraitNameAndColour) {
    for (std::size_t i = 0; i < game::kSpeakerCount; ++i) {
        const auto speaker = static_cast<Speaker>(i);
        box->SingleSpeech(speaker, "Line.");
        Frames(1);
        EXPECT_EQ(box->speakerIcon->texture, box->artworks[i]);
        EXPECT_EQ(box->speakerName->text, game::LookOf(speaker).name);
        EXPECT_EQ(box->speakerFrame->color, game::LookOf(speaker).accent);
        // Without this the next speaker's line would queue and the box would go on showing the
        // current portrait.
        FinishSpeech();
    }
    EXPECT_EQ(game::LookOf(Speaker::VivozReborn).name, "Vivoz Reborn");
}

TEST_F(TextBox, TheOpenBoxTakesTheKeyboardFocusAndGivesItBack) {
    engine::GameObject& other = app->scene().CreateObject("Elsewhere");
    events->SetSelectedGameObject(&other);
    box->SingleSpeech(Speaker::Core, "Press Enter.");
    // The box takes the focus as the speech starts, and must remember what held it before.
    EXPECT_EQ(events->CurrentSelectedGameObject(), &box->tapArea->gameObject());
    box->tapArea->OnSubmit();  // Enter or pad A on the focused box
    Frames(1);
    EXPECT_FALSE(box->running);
    // The first submit completed the line, so this one closes the box. The focus goes back as
    // closing begins, before the fade-out has finished.
    box->tapArea->OnSubmit();
    EXPECT_EQ(events->CurrentSelectedGameObject(), &other);
    FinishSpeech();
    EXPECT_FALSE(box->speechInProgress);
}

TEST_F(TextBox, ASpeechWithoutLinesIsNotShown) {
    box->StartSpeech(Speech("Sto09 Empty", {}));
    EXPECT_FALSE(box->speechInProgress);
    // An empty speech must not wait in the queue either, since it has no line a tap could move on
    // from.
    EXPECT_EQ(box->WaitingCount(), 0u);
}

TEST_F(TextBox, LongLinesAreBrokenWhereTheFinishedLineWraps) {
    const std::string longLine =
        "The reactor feeds the planetary shield. Upgrade it and we can take far more punishment "
        "before the snapshot has to bring us back, captain; the engineers are standing by.";
    box->SingleSpeech(Speaker::Mac, longLine);
    FinishSpeech();
    // The text stays in place after the box closes, so the finished line can still be read here.
    const std::string typed = box->mainText->text;
    if (typed == longLine) GTEST_SKIP() << "no font here: nothing to wrap by";
    EXPECT_GE(std::count(typed.begin(), typed.end(), '\n'), 1) << typed;
    std::string unbroken = typed;
    // Turning the breaks back into spaces must give the original, which shows that no character
    // was added or lost.
    std::replace(unbroken.begin(), unbroken.end(), '\n', ' ');
    EXPECT_EQ(unbroken, longLine) << "the break replaces a space, nothing else changes";
    // Every prefix keeps the finished line's wrap: its text is laid out as the whole is.
    const float scale =
        box->mainText->gameObject().GetComponentInParent<engine::Canvas>()->ScaleFactor();
    const auto full = box->mainText->Layout(scale);
    for (std::size_t cut : {40u, 90u, 100u, 140u}) {
        // Lays out a partly typed line and compares each glyph's height with the same glyph in the
        // full line. A word that first appeared at the end of one row and then jumped to the next
        // would differ.
        box->mainText->text = typed.substr(0, cut);
        const auto part = box->mainText->Layout(scale);
        ASSERT_LE(part.glyphs.size(), full.glyphs.size());
        for (std::size_t g = 0; g < part.glyphs.size(); ++g)
            ASSERT_EQ(part.glyphs[g].quad.y, full.glyphs[g].quad.y)
                << "glyph " << g << " at cut " << cut;
    }
}

TEST(SpeakerPortraits, EverySpeakerHasADistinctRoundFace) {
    std::vector<engine::TexturePtr> faces;
    for (std::size_t i = 0; i < game::kSpeakerCount; ++i) {
        faces.push_back(game::PaintPortrait(static_cast<Speaker>(i), 64));
        const auto& f = *faces.back();
        EXPECT_EQ(f.GetPixel(0, 0).a, 0.0f) << "corners are outside the round portrait";
        // The middle of the 64 by 64 picture, which must be fully opaque.
        EXPECT_EQ(f.GetPixel(32, 32).a, 1.0f);
    }
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            // Sums the red, green and blue differences over all 4096 pixels and divides by that
            // number. The limit of 0.15 per pixel therefore means a total above about 614.
            double diff = 0.0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const auto pa = faces[a]->GetPixel(x, y), pb = faces[b]->GetPixel(x, y);
                    diff += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
                }
            EXPECT_GT(diff / (64.0 * 64.0), 0.15)
                << game::LookOf(static_cast<Speaker>(a)).name << " and "
                << game::LookOf(static_cast<Speaker>(b)).name;
        }
}

}  // namespace

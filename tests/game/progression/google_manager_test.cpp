// The game service's front: the best score only rises, reaches the leaderboard when signed
// in, and one beaten while signed out (or whose post failed) goes up at the next sign-in;
// the achievement screen opens, or the player is told why not.
#include "game/progression/google_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/local_profile_service.hpp"
#include "game/shell/shell_fixture.hpp"
#include "game/shell/temporary_message.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {
namespace {

// A service that does as the test says and remembers what it was asked.
class ScriptedService : public GameService {
public:
    bool acceptsSignIn = true;
    bool takesPosts = true;
    bool signedIn = false;
    std::vector<int> posts;
    std::vector<std::string> boards;
    int achievementScreens = 0;

    // Sign-in is sticky: once signedIn is true it stays true even if acceptsSignIn is later turned
    // off. A test that wants the player dropped has to write signedIn itself. The result is the
    // new state, so a refused attempt returns false.
    bool Authenticate(bool) override { return signedIn = signedIn || acceptsSignIn; }
    bool IsSignedIn() const override { return signedIn; }
    void ReportProgress(std::string_view, double) override {}
    // The score is recorded before the answer, so a refused post still counts in posts. The answer
    // is given inside the call, so whatever the manager does with it has happened before PostScore
    // returns and a test can check at once.
    void PostScore(std::string_view, int score, const std::function<void(bool)>& answer) override {
        posts.push_back(score);
        answer(takesPosts);
    }
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI(std::string_view id) override { boards.emplace_back(id); }
    std::string_view SignInSucceededText() const override { return "In"; }
    std::string_view SignInFailedText() const override { return "Out"; }
};

// Tests take a plain reference to their ScriptedService before moving its pointer into Begin. From
// then on GoogleManager holds the service, so that reference must not outlive the manager.
class GameServiceFront : public halcyra_test::ShellFixture {
protected:
    // The manager with `service` (or, when null, the local profile in a scratch folder, or
    // in no folder at all when `noFolder`), after its first frame's sign-in.
    void Begin(std::unique_ptr<GameService> service, bool noFolder = false,
               const std::function<void()>& whileLoading = {}) {
        // The temporary message is built first because the manager's tMess points at it. The
        // service and the screen callback are set next, and whileLoading runs last, so it meets a
        // manager that is already wired up.
        Build([&](engine::GameObject& canvas) {
            message_ = &BuildTemporaryMessage(canvas, "OtherTempText");
            auto& g = canvas.AddComponent<GoogleManager>();
            g.tMess = message_;
            g.service = service ? std::move(service)
                                : std::make_unique<LocalProfileService>(
                                      noFolder ? std::filesystem::path{} : folder_.path());
            // Counts the screens opened through the manager's callback, which the local profile
            // tests check. A ScriptedService counts its own in achievementScreens instead.
            g.openAchievements = [this] { ++opened_; };
            if (whileLoading) whileLoading();
        });
    }
    GoogleManager& g() { return *GoogleManager::instance; }
    // Needs Begin to have run, since message_ is null until the scene is built.
    std::string Shown() const { return message_->mainText->text; }

    ScratchFolder folder_{"service"};
    TemporaryMessage* message_ = nullptr;
    int opened_ = 0;
};

TEST_F(GameServiceFront, TheBestScoreOnlyRisesAndEachNewBestIsPosted) {
    auto service = std::make_unique<ScriptedService>();
    ScriptedService& s = *service;
    Begin(std::move(service));
    ASSERT_TRUE(g().SignedIn());
    // 3, 5 and 9 each beat the best so far. 4 is lower than 5, the second 5 only equals it and 0
    // is lower again, so three posts are expected from six calls.
    for (int score : {3, 5, 4, 5, 0, 9}) GoogleManager::UpdateScore(score);
    EXPECT_EQ(GoogleManager::highscore, 9);
    EXPECT_EQ(s.posts, (std::vector<int>{3, 5, 9})) << "a lower or equal score changes nothing";
}

TEST_F(GameServiceFront, AScoreBeatenWhileSignedOutIsPostedAtTheNextSignIn) {
    auto service = std::make_unique<ScriptedService>();
    ScriptedService& s = *service;
    s.acceptsSignIn = false;
    Begin(std::move(service));
    ASSERT_FALSE(g().SignedIn());
    GoogleManager::UpdateScore(40);
    // The lower 30 must not replace the waiting 40, or the next sign-in would post the wrong
    // score.
    GoogleManager::UpdateScore(30);
    EXPECT_EQ(GoogleManager::highscore, 40) << "remembered while signed out";
    EXPECT_TRUE(s.posts.empty());

    s.acceptsSignIn = true;
    // Emptied so that the line found below can only come from this sign-in.
    engine::Log::Clear();
    EXPECT_TRUE(g().SignIn(true));
    EXPECT_EQ(s.posts, std::vector<int>{40});
    EXPECT_TRUE(engine::Log::Contains("Posted highscore"));
    EXPECT_EQ(Shown(), "In");
    // A repeated sign-in finds nothing waiting, so the list of posts must stay at one entry.
    g().SignIn(true);
    EXPECT_EQ(s.posts, std::vector<int>{40}) << "posted once";
}

TEST_F(GameServiceFront, TheSavedBestGoesUpOnceAtTheFirstFrame) {
    auto service = std::make_unique<ScriptedService>();
    ScriptedService& s = *service;
    // As the save's load does, before the first frame.
    Begin(std::move(service), false, [] { GoogleManager::highscore = 50; });
    EXPECT_EQ(s.posts, std::vector<int>{50}) << "one beaten while signed out last session";
    Frames(3);
    // Equal to the saved best, so it is no new best and nothing is posted a second time.
    GoogleManager::UpdateScore(50);
    EXPECT_EQ(s.posts, std::vector<int>{50});
}

TEST_F(GameServiceFront, AnAchievementGrantedWhileTheSaveLoadsIsKept) {
    Begin(nullptr, false, [] { GoogleManager::ReportAchievement("achievement_hive"); });
    // The grant is made during the build, before the first frame's sign-in, so the profile must
    // still hold it once that sign-in is over.
    EXPECT_TRUE(g().LocalProfile()->Profile().Unlocked("achievement_hive"));
}

TEST_F(GameServiceFront, AFailedPostIsLoggedAndTriedAgainAtTheNextSignIn) {
    auto service = std::make_unique<ScriptedService>();
    ScriptedService& s = *service;
    s.takesPosts = false;
    Begin(std::move(service));
    engine::Log::Clear();
    GoogleManager::UpdateScore(10);
    EXPECT_TRUE(engine::Log::Contains("Highscore failed to post"));
    s.signedIn = false;  // the service dropped the player
    s.takesPosts = true;
    EXPECT_TRUE(g().SignIn(false));
    // The first 10 is the refused post and the second is the retry, both kept because the service
    // records a score before answering. The best stays 10 throughout; it is the failed answer that
    // leaves it waiting.
    EXPECT_EQ(s.posts, (std::vector<int>{10, 10}));
    EXPECT_TRUE(engine::Log::Contains("Posted highscore"));
}

TEST_F(GameServiceFront, TheAchievementScreenOpensWhenSignedIn) {
    Begin(nullptr);
    EXPECT_EQ(g().ShowAchis(), "Showing Achievements");
    EXPECT_EQ(opened_, 1);
}

TEST_F(GameServiceFront, WithoutAProfileTheAchievementButtonSaysTheSignInFailed) {
    // With an empty path the local profile has nowhere to live, so its sign-in fails and the
    // button must give the reason instead of opening a screen.
    Begin(nullptr, true);
    EXPECT_FALSE(g().SignedIn());
    EXPECT_EQ(g().ShowAchis(), "Local profile login failed");
    EXPECT_EQ(Shown(), "Local profile login failed") << "the forced sign-in's notice";
    EXPECT_EQ(opened_, 0);
}

TEST_F(GameServiceFront, ASignInAskedForByTheButtonsOpensTheirScreens) {
    auto service = std::make_unique<ScriptedService>();
    ScriptedService& s = *service;
    s.acceptsSignIn = false;
    Begin(std::move(service));
    // Accepted only from here on, so the sign-in that succeeds is the one ShowAchis asks for, not
    // the one at the first frame.
    s.acceptsSignIn = true;
    EXPECT_EQ(g().ShowAchis(), "In") << "the sign-in's own line";
    EXPECT_EQ(s.achievementScreens, 1);
    // The player is signed in by now, so the leaderboard opens directly under its fixed id.
    g().BtnShowLeaderboard();
    EXPECT_EQ(s.boards, std::vector<std::string>{"leaderboard_high_score"});
}

}  // namespace
}  // namespace game::testing

#pragma once
// What the game asks of a game service (achievements and a leaderboard kept for the player
// outside the save). The game relies only on these answers: whether a sign-in worked,
// whether the player is signed in, and whether a posted score was taken (for the log).
#include <functional>
#include <string_view>

namespace game {

class GameService {
public:
    virtual ~GameService() = default;

    // Signs in. `force` may ask the player every time, otherwise at most once; true when
    // signed in by the time the call returns.
    virtual bool Authenticate(bool force) = 0;
    virtual bool IsSignedIn() const = 0;
    // Progress towards an achievement in percent; 100 unlocks it. Repeats are harmless.
    virtual void ReportProgress(std::string_view achievementId, double percent) = 0;
    // Posts `score` to a leaderboard; `answer` learns whether the service took it.
    virtual void PostScore(std::string_view leaderboardId, int score,
                           const std::function<void(bool)>& answer) = 0;
    // The service's own screens.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
    // What the player is told after a sign-in they asked for.
    virtual std::string_view SignInSucceededText() const = 0;
    virtual std::string_view SignInFailedText() const = 0;
};

}  // namespace game

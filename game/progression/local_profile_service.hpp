#pragma once
// The game service of a desktop build: a profile on this machine, kept in the data folder
// beside the save (see profile_file.hpp). Signing in reads the file; it fails only when
// there is no data folder or the system refuses to read a profile that is there, which is
// then left untouched. Every change is written at once. Its screens are the game's own
// (the achievements and the high scores), opened through the two hooks.
#include <filesystem>
#include <functional>

#include "game/progression/game_service.hpp"
#include "game/progression/local_profile.hpp"
#include "game/progression/profile_file.hpp"

namespace game {

class LocalProfileService : public GameService {
public:
    explicit LocalProfileService(std::filesystem::path folder);

    bool Authenticate(bool force) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportProgress(std::string_view achievementId, double percent) override;
    void PostScore(std::string_view leaderboardId, int score,
                   const std::function<void(bool)>& answer) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;
    std::string_view SignInSucceededText() const override { return "Logged into local profile"; }
    std::string_view SignInFailedText() const override { return "Local profile login failed"; }

    // What the profile holds (empty until signed in).
    const LocalProfile& Profile() const { return profile_; }
    std::filesystem::path Path() const { return file_.Path(); }

    std::function<void()> showAchievements;
    std::function<void()> showLeaderboard;

private:
    bool Store();

    std::filesystem::path folder_;
    ProfileFile file_;
    LocalProfile profile_;
    bool signedIn_ = false;
    bool tried_ = false;
};

}  // namespace game

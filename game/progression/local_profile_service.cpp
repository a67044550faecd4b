/*
 * Signs the player in by loading the profile file once, then applies unlocks and scores to the
 * copy in memory and writes the whole profile out whenever one of them changes it. Until
 * Authenticate succeeds, progress reports and screen requests are dropped and a posted score is
 * answered with false.
 */
#include "game/progression/local_profile_service.hpp"

#include "engine/core/time.hpp"

namespace game {

namespace {

// The file keeps whole seconds; so does the profile, so it reads back as it was.
LocalProfile::TimePoint Now() {
    return std::chrono::floor<std::chrono::seconds>(engine::Time::Now());
}

}  // namespace

LocalProfileService::LocalProfileService(std::filesystem::path folder)
    : folder_(folder), file_(std::move(folder)) {}

bool LocalProfileService::Authenticate(bool force) {
    if (signedIn_) return true;
    // Unforced, the player is asked at most once.
    if (tried_ && !force) return false;
    // Set before the checks below, so a failed attempt counts too and only a forced call tries
    // again.
    tried_ = true;
    if (folder_.empty()) return false;
    ProfileFile::LoadResult loaded = file_.Load();
    if (!loaded.usable) return false;
    profile_ = std::move(loaded.profile);
    signedIn_ = true;
    return true;
}

void LocalProfileService::ReportProgress(std::string_view achievementId, double percent) {
    if (!signedIn_ || percent < 100.0) return;
    if (profile_.Unlock(achievementId, Now())) Store();
}

void LocalProfileService::PostScore(std::string_view leaderboardId, int score,
                                    const std::function<void(bool)>& answer) {
    bool taken = signedIn_;
    // A score AddScore turns down still answers true; false means not signed in or not saved.
    if (taken && profile_.AddScore(leaderboardId, score, Now())) taken = Store();
    if (answer) answer(taken);
}

void LocalProfileService::ShowAchievementsUI() {
    if (signedIn_ && showAchievements) showAchievements();
}

void LocalProfileService::ShowLeaderboardUI(std::string_view) {
    if (signedIn_ && showLeaderboard) showLeaderboard();
}

bool LocalProfileService::Store() {
    return file_.Write(profile_);
}

}  // namespace game

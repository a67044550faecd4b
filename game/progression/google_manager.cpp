#include "game/progression/google_manager.hpp"

#include "engine/core/log.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/halcyra_gpgs_ids.hpp"
#include "game/progression/local_profile_service.hpp"
#include "game/shell/temporary_message.hpp"

namespace game {

void GoogleManager::Awake() {
    instance = this;
    if (leaderboardID.empty()) leaderboardID = HalcyraGPGSIds::leaderboard_high_score;
}

void GoogleManager::Start() {
    // After the save's load (the level controller's first frame), so a best score the board
    // has not seen is known when the sign-in posts it.
    if (!service)
        service = std::make_unique<LocalProfileService>(
            DataMan::instance ? DataMan::instance->SaveFolder() : std::filesystem::path{});
    if (LocalProfileService* local = LocalProfile()) {
        local->showAchievements = [this] {
            if (openAchievements) openAchievements();
        };
        local->showLeaderboard = [this] {
            if (openLeaderboard) openLeaderboard();
        };
    }
    SignIn(false);
}

void GoogleManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool GoogleManager::SignIn(bool _force) {
    if (!service) return false;
    const bool before = service->IsSignedIn();
    const bool ok = service->Authenticate(_force);
    if (_force)
        if (TemporaryMessage* m = tMess.Get())
            m->DisplayMessage(
                std::string(ok ? service->SignInSucceededText() : service->SignInFailedText()),
                kSignInMessageSeconds);
    if (ok && !before && highscore > 0) unposted_ = true;
    if (ok && unposted_) PostHighscore();
    return ok;
}

std::string GoogleManager::ShowAchis() {
    if (!service) return {};
    if (service->IsSignedIn()) {
        service->ShowAchievementsUI();
        return "Showing Achievements";
    }
    if (!SignIn(true)) return std::string(service->SignInFailedText());
    service->ShowAchievementsUI();
    return std::string(service->SignInSucceededText());
}

void GoogleManager::BtnShowLeaderboard() {
    if (SignedIn() || SignIn(true)) service->ShowLeaderboardUI(leaderboardID);
}

void GoogleManager::UpdateScore(int score) {
    if (highscore >= score) return;
    highscore = score;
    unposted_ = true;
    if (instance && instance->SignedIn()) PostHighscore();
}

void GoogleManager::PostHighscore() {
    if (!instance || !instance->service) return;
    instance->service->PostScore(instance->leaderboardID, highscore, [](bool ok) {
        unposted_ = !ok;
        engine::Log::Info(ok ? "Posted highscore" : "Highscore failed to post");
    });
}

void GoogleManager::ReportAchievement(std::string_view id) {
    if (instance && instance->service) instance->service->ReportProgress(id, 100.0);
}

LocalProfileService* GoogleManager::LocalProfile() const {
    return dynamic_cast<LocalProfileService*>(service.get());
}

int GoogleManager::UnlockedAchievements() {
    const LocalProfileService* local = instance ? instance->LocalProfile() : nullptr;
    return local ? static_cast<int>(local->Profile().achievements.size()) : 0;
}

}  // namespace game

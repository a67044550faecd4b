/*
 * Owns one game service and passes sign-ins, scores and achievements to it. Work that needs the
 * service first goes through `Ready`, which builds and signs in once. The best score and its
 * not-yet-posted flag are static: a higher score raises the flag, the post's answer settles it,
 * and a later successful sign-in posts again while it is still up.
 */
#include "game/progression/google_manager.hpp"

#include "engine/core/log.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/halcyra_gpgs_ids.hpp"
#include "game/progression/local_profile_service.hpp"
#include "game/shell/temporary_message.hpp"

namespace game {

void GoogleManager::Awake() {
    instance = this;
    // An id set beforehand wins over the default one.
    if (leaderboardID.empty()) leaderboardID = HalcyraGPGSIds::leaderboard_high_score;
}

GameService* GoogleManager::Ready() {
    if (!service)
        service = std::make_unique<LocalProfileService>(
            DataMan::instance ? DataMan::instance->SaveFolder() : std::filesystem::path{});
    // The flag must be set before `SignIn`, because `SignIn` calls `Ready` again; set afterwards,
    // the two would call each other without end.
    if (!configured_) {
        configured_ = true;
        if (LocalProfileService* local = LocalProfile()) {
            // The callbacks are looked up when a screen opens, so they may be assigned after this
            // setup.
            local->showAchievements = [this] {
                if (openAchievements) openAchievements();
            };
            local->showLeaderboard = [this] {
                if (openLeaderboard) openLeaderboard();
            };
        }
        SignIn(false);
    }
    return service.get();
}

void GoogleManager::Start() {
    Ready();
    // The save is read by now. Its best score may never have reached the board (beaten while
    // signed out in an earlier session), so it goes up once; the board keeps only the best.
    if (highscore > 0) {
        unposted_ = true;
        if (SignedIn()) PostHighscore();
    }
}

void GoogleManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool GoogleManager::SignIn(bool _force) {
    GameService* s = Ready();
    if (!s) return false;
    const bool ok = s->Authenticate(_force);
    if (_force)
        if (TemporaryMessage* m = tMess.Get())
            m->DisplayMessage(std::string(ok ? s->SignInSucceededText() : s->SignInFailedText()),
                              kSignInMessageSeconds);
    // Reached by unforced sign-ins too, so a waiting score needs no action from the player.
    if (ok && unposted_) PostHighscore();
    return ok;
}

std::string GoogleManager::ShowAchis() {
    if (!Ready()) return {};
    if (service->IsSignedIn()) {
        service->ShowAchievementsUI();
        return "Showing Achievements";
    }
    if (!SignIn(true)) return std::string(service->SignInFailedText());
    service->ShowAchievementsUI();
    return std::string(service->SignInSucceededText());
}

void GoogleManager::BtnShowLeaderboard() {
    if (Ready() && (SignedIn() || SignIn(true))) service->ShowLeaderboardUI(leaderboardID);
}

void GoogleManager::UpdateScore(int score) {
    // An equal score changes nothing: with a best of 500, another 500 returns here, while 620 is
    // kept and marked as waiting.
    if (highscore >= score) return;
    highscore = score;
    unposted_ = true;
    if (instance && instance->Ready() && instance->SignedIn()) PostHighscore();
}

void GoogleManager::PostHighscore() {
    if (!instance || !instance->service) return;
    // The answer touches only static state and captures nothing, so it does not depend on this
    // component. A refusal leaves the flag up for the next sign-in.
    instance->service->PostScore(instance->leaderboardID, highscore, [](bool ok) {
        unposted_ = !ok;
        engine::Log::Info(ok ? "Posted highscore" : "Highscore failed to post");
    });
}

void GoogleManager::ReportAchievement(std::string_view id) {
    if (GameService* s = instance ? instance->Ready() : nullptr) s->ReportProgress(id, 100.0);
}

LocalProfileService* GoogleManager::LocalProfile() const {
    // Gives null both when no service exists yet and when it is of another kind.
    return dynamic_cast<LocalProfileService*>(service.get());
}

int GoogleManager::UnlockedAchievements() {
    const LocalProfileService* local = instance ? instance->LocalProfile() : nullptr;
    return local ? static_cast<int>(local->Profile().achievements.size()) : 0;
}

}  // namespace game

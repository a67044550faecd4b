#pragma once
// The game service's front: it signs in, opens the service's achievement and leaderboard
// screens and posts the high score. The best score only rises and is kept in the save; one
// beaten while signed out (or whose post failed) reaches the leaderboard at the next
// successful sign-in, so the board never misses the player's best. Unless a service was
// given before it is first needed, the service is the local profile in the data folder; it
// is set up and signed into (unforced) at its first use or on the first frame, whichever
// comes first, so achievements granted while the save loads are not lost.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/game_service.hpp"

namespace game {

class LocalProfileService;
class TemporaryMessage;

class GoogleManager : public engine::Component {
public:
    static inline GoogleManager* instance = nullptr;
    // The best score known, kept in the save.
    static inline int highscore = 0;
    static constexpr float kSignInMessageSeconds = 2.6f;

    // Where a sign-in the player asked for reports.
    engine::Ref<TemporaryMessage> tMess;
    std::string leaderboardID;
    std::unique_ptr<GameService> service;
    // The local profile's screens (the game's own achievements and high scores).
    std::function<void()> openAchievements;
    std::function<void()> openLeaderboard;

    bool SignIn(bool _force);
    bool SignedIn() const { return service && service->IsSignedIn(); }
    // Opens the achievements, signing in first if need be; says what happened.
    std::string ShowAchis();
    void BtnShowLeaderboard();
    // A won level's score: kept when it beats the best, and posted when signed in.
    static void UpdateScore(int score);
    // Achievement `id` reached, for the service (its answer is not waited for).
    static void ReportAchievement(std::string_view id);

    // The service when it is the local profile, else null.
    LocalProfileService* LocalProfile() const;
    // Achievements unlocked in the local profile (0 with any other service).
    static int UnlockedAchievements();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The service, set up and signed into on the first call.
    GameService* Ready();
    static void PostHighscore();

    bool configured_ = false;

    // A best score the leaderboard has not taken yet.
    static inline bool unposted_ = false;
    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        highscore = 0;
        unposted_ = false;
    });
};

}  // namespace game

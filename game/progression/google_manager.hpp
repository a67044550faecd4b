#pragma once
// The online game service's front. The desktop build has no service to sign in to, so the
// best score is kept locally (and saved) and the achievement screens are absent.
#include <algorithm>

#include "engine/core/static_reset.hpp"

namespace game {

class GoogleManager {
public:
    // The best score known, kept in the save.
    static inline int highscore = 0;

    // A won level reports the money's score; the best one is kept.
    static void UpdateScore(int score) { highscore = std::max(highscore, score); }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { highscore = 0; });
};

}  // namespace game

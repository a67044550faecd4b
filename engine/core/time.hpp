#pragma once
// Frame time as the game reads it. engine::App writes these before every frame and around
// every fixed step; game code reads them and sets timeScale.
#include <chrono>
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;           // scaled; the fixed step inside a fixed step
    static inline float unscaledDeltaTime = 0.0f;   // real frame time, capped
    static inline double time = 0.0;                // scaled game time since start
    static inline double unscaledTime = 0.0;        // real time since start
    static inline double fixedTime = 0.0;           // game time of the last fixed step
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float timeScale = 1.0f;
    static inline std::int64_t frameCount = 0;
    static inline bool inFixedStep = false;

    // The local wall clock, for dates and time differences (offline earnings).
    using Clock = std::chrono::system_clock;
    static Clock::time_point Now();
    // Tests move the clock to simulate time away; zero restores the real clock.
    static void SetClockOffset(std::chrono::seconds offset);

    static void Reset();

private:
    static inline std::chrono::seconds clockOffset_{0};
};

}  // namespace engine

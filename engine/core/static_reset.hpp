#pragma once
// Class-level state (events, flags, multipliers, instance pointers) registers a reset
// here; every scene build runs them all, so scenes can be built one after another in
// one process and each starts clean.
#include <functional>

namespace engine {

class StaticReset {
public:
    // Registers `reset`; returns true so it can initialise a static:
    //   static inline bool registered = StaticReset::Add([] { instance = nullptr; });
    static bool Add(std::function<void()> reset);
    static void RunAll();
};

}  // namespace engine

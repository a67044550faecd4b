#pragma once
// Named quality levels. Each sets the size of the world image against the window (where
// GL runs in software, filling pixels is nearly all of a frame's cost; the interface is
// always drawn at the window's own size), how edges are smoothed (multisampling of the
// world image, or a smoothing step in the finishing pass that costs far less where GL
// runs in software), the size of the bloom chain and the number of particles the whole
// scene may have alive.
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

struct QualityLevel {
    std::string name;
    float renderScale;   // the world image's width and height as a share of the window's
    int msaaSamples;     // 1 = off
    bool edgeSmoothing;  // smooth edges in the finishing pass; only used without multisampling
    int bloomDownscale;  // the first bloom level is the world image divided by this
    int bloomLevels;     // halvings in the bloom chain
    int particleBudget;  // particles alive at once across all systems
};

class QualitySettings {
public:
    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();
    static int GetQualityLevel() { return level_; }
    // Out-of-range indices are clamped with a log line.
    static void SetQualityLevel(int index);
    static const QualityLevel& Current() { return Levels()[static_cast<std::size_t>(level_)]; }

    // Raised with the new index; the renderer re-creates its targets on it.
    static inline Event<int> onChange;

private:
    static inline int level_ = 3;  // Ultra, the fresh-game choice
};

}  // namespace engine

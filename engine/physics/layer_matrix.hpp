#pragma once
// Which pairs of layers (0–31) meet. Symmetric; every pair meets until the game says
// otherwise. The version changes with every edit so the world can refilter its pairs.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }

    bool Meets(int a, int b) const;
    // Bad layer numbers are reported and ignored.
    void Set(int a, int b, bool on);
    void Reset();
    std::uint64_t Version() const { return version_; }

private:
    std::array<std::uint32_t, kLayers> rows_ = AllOn();
    std::uint64_t version_ = 0;

    static std::array<std::uint32_t, kLayers> AllOn();
};

}  // namespace engine

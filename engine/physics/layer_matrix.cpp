/*
 * Keeps one 32-bit row per layer and mirrors each edit, so a lookup reads a single bit. Set and
 * Reset raise the version that PhysicsWorld compares at its next sync.
 */
#include "engine/physics/layer_matrix.hpp"

#include "engine/core/log.hpp"

namespace engine {

std::array<std::uint32_t, LayerMatrix::kLayers> LayerMatrix::AllOn() {
    std::array<std::uint32_t, kLayers> rows{};
    rows.fill(0xFFFFFFFFu);
    return rows;
}

bool LayerMatrix::Meets(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (rows_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void LayerMatrix::Set(int a, int b, bool on) {
    if (!Valid(a) || !Valid(b)) {
        Log::Error("layer collision ", a, "/", b, " ignored: layers are 0 to ", kLayers - 1);
        return;
    }
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (on) {
        // Turning on (3, 5) sets bit 5 of row 3 and bit 3 of row 5.
        rows_[ua] |= 1u << b;
        rows_[ub] |= 1u << a;
    } else {
        rows_[ua] &= ~(1u << b);
        rows_[ub] &= ~(1u << a);
    }
    ++version_;
}

void LayerMatrix::Reset() {
    rows_ = AllOn();
    ++version_;
}

}  // namespace engine

#include "engine/ui/draw_list.hpp"

namespace engine {

void UiDrawList::Add(const UiQuad& q, UiTextureSource source) {
    // Shapes sample nothing, so they join whatever batch is open.
    if (batches_.empty() || (!source.Empty() && !batches_.back().source.Empty() && batches_.back().source != source)) {
        batches_.push_back(UiBatch{source, static_cast<std::uint32_t>(vertices_.size()), 0});
    } else if (!source.Empty()) {
        batches_.back().source = source;
    }
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder)
        vertices_.push_back(UiVertex{q.corners[i], q.uv[i], q.color, q.local[i], q.shape, static_cast<float>(q.mode), q.softness});
    batches_.back().count += 6;
}

void UiDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

}  // namespace engine

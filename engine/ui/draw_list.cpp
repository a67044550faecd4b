/*
 * Collects quads as triangle vertices and groups them into batches by what they sample. Add and
 * Append both let Open pick the batch, then push vertices and raise its count, so each batch
 * covers one contiguous run that ends where the next begins.
 */
#include "engine/ui/draw_list.hpp"

#include <algorithm>

namespace engine {

UiBatch& UiDrawList::Open(UiTextureSource source) {
    // Shapes sample nothing, so they join whatever batch is open.
    if (batches_.empty() ||
        (!source.Empty() && !batches_.back().source.Empty() && batches_.back().source != source)) {
        batches_.push_back(UiBatch{source, static_cast<std::uint32_t>(vertices_.size()), 0});
    } else if (!source.Empty()) {
        // A batch opened by shapes takes the first real source that joins it: a shape, a texture,
        // a shape and the same texture again stay one batch.
        batches_.back().source = source;
    }
    return batches_.back();
}

void UiDrawList::Add(const UiQuad& q, UiTextureSource source) {
    UiBatch& batch = Open(source);
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder)
        vertices_.push_back(UiVertex{q.corners[i], q.uv[i], q.color, q.local[i], q.shape,
                                     static_cast<float>(q.mode), q.softness});
    batch.count += 6;
}

// `from` must be another list, since a vector cannot insert a range of itself.
void UiDrawList::Append(const UiDrawList& from, std::uint32_t first, std::uint32_t count) {
    const std::uint32_t end = first + count;
    for (const UiBatch& b : from.batches_) {
        // The part of this batch inside the asked range: first 6 and count 12 against a batch
        // covering 0 to 12 gives 6 to 12.
        const std::uint32_t lo = std::max(first, b.first), hi = std::min(end, b.first + b.count);
        if (lo >= hi) continue;
        UiBatch& batch = Open(b.source);
        vertices_.insert(vertices_.end(), from.vertices_.begin() + lo, from.vertices_.begin() + hi);
        batch.count += hi - lo;
    }
}

void UiDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

}  // namespace engine

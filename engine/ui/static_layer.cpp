/*
 * Sorts each frame's graphics into a kept list, meant for a cached image, and a live list, by
 * hashing what each one draws and counting how long the hash has held. Plan runs first: it updates
 * the tracks, fills both lists with their boxes and sets the redraw flag by comparing the kept
 * list with a record of the image. Drawn then turns the current kept list into that record and
 * works out the covered tiles. Tracks and the record carry over between frames, while the lists
 * and boxes are rebuilt by each Plan.
 */
#include "engine/ui/static_layer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

// Multiplying after each xor makes the order of the words count; the unsigned product simply
// wraps.
std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    return (h ^ value) * kHashPrime;
}

// The first batch that ends after vertex `vertex`, from `from` on.
std::size_t BatchFrom(const std::vector<UiBatch>& batches, std::size_t from, std::uint32_t vertex) {
    while (from < batches.size() && batches[from].first + batches[from].count <= vertex) ++from;
    // Equals batches.size() when nothing is left, which the loop in ItemHash accepts. With batches
    // of vertices 0-5 and 6-11, vertex 6 gives the second.
    return from;
}

// An item's vertices, word by word, and the textures it samples with their versions.
// `batch` is the first batch that can hold the item; items come in vertex order.
std::uint64_t ItemHash(const UiDrawList& list, const UiDrawnItem& item, std::size_t batch) {
    std::uint64_t h = kHashStart;
    const auto* bytes = reinterpret_cast<const unsigned char*>(list.Vertices().data() + item.first);
    const std::size_t words = item.count * sizeof(UiVertex) / sizeof(std::uint32_t);
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t w;
        // Copied rather than read through a cast pointer, which would break the aliasing rules.
        std::memcpy(&w, bytes + i * sizeof w, sizeof w);
        h = Mix(h, w);
    }
    const std::vector<UiBatch>& batches = list.Batches();
    // One item can span several batches, so this goes on while a batch starts before the item's
    // end.
    for (std::size_t b = batch; b < batches.size() && batches[b].first < item.first + item.count;
         ++b) {
        if (const Texture2D* t = batches[b].source.texture) {
            h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
            h = Mix(h, t->ContentVersion());
        }
    }
    return h;
}

// Clamps a pixel coordinate into [0, limit]; what is not a number goes to 0.
int ToPixel(float v, int limit) {
    // Written as a negation because a comparison with NaN is false.
    if (!(v > 0.0f)) return 0;
    // Tested before the cast, as converting a float outside int's range is undefined; infinity
    // ends up here too.
    if (v >= static_cast<float>(limit)) return limit;
    return static_cast<int>(v);
}

// The window pixels an item's quads can touch.
PixelBox BoxOf(const UiDrawList& list, const UiDrawnItem& item, int width, int height) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Inverted bounds: the first real coordinate replaces them, and fmin and fmax pass over NaN.
    float x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
    for (std::uint32_t i = item.first; i < item.first + item.count; ++i) {
        const Vec3& p = list.Vertices()[i].position;
        x0 = std::fmin(x0, p.x);
        y0 = std::fmin(y0, p.y);
        x1 = std::fmax(x1, p.x);
        y1 = std::fmax(y1, p.y);
    }
    // Still inverted when there were no vertices or no usable coordinates: an empty box.
    if (x0 > x1 || y0 > y1) return {};
    // Rounded outwards, so 10.2 to 20.1 covers pixels 10 to 21. A quad wholly outside the window
    // collapses to an empty box at its edge.
    return PixelBox{ToPixel(std::floor(x0), width), ToPixel(std::floor(y0), height),
                    ToPixel(std::ceil(x1), width), ToPixel(std::ceil(y1), height)};
}

std::vector<std::pair<const Texture2D*, std::uint64_t>> TexturesOf(const UiDrawList& list) {
    std::vector<std::pair<const Texture2D*, std::uint64_t>> out;
    for (const UiBatch& b : list.Batches())
        if (b.source.texture)
            out.emplace_back(b.source.texture, b.source.texture->ContentVersion());
    return out;
}

}  // namespace

void StaticLayer::Plan(const UiDrawList& frame, const std::vector<UiDrawnItem>& items, int width,
                       int height, std::uint64_t glyphEpoch) {
    ++frame_;
    width_ = width;
    height_ = height;
    glyphEpoch_ = glyphEpoch;
    kept_.Clear();
    live_.Clear();
    keptBoxes_.clear();
    liveBoxes_.clear();
    // Only ever moves forward through the batches, so items must come in ascending vertex order.
    std::size_t batch = 0;
    for (const UiDrawnItem& item : items) {
        batch = BatchFrom(frame.Batches(), batch, item.first);
        const std::uint64_t hash = ItemHash(frame, item, batch);
        auto [entry, added] = tracks_.try_emplace(item.id);
        Track& track = entry->second;
        bool live = true;
        // A graphic drawn twice in one frame stays live both times.
        if (added || track.seen != frame_) {
            if (added || track.hash != hash) {
                // Only a change after settling doubles the wait: 30, 60, 120, 240, then 480 at
                // most. A change before that just restarts the count.
                if (track.stableFrames >= track.settleFrames)
                    track.settleFrames = std::min(track.settleFrames * 2, kMaxSettleFrames);
                track.hash = hash;
                track.stableFrames = 0;
            } else if (track.stableFrames < track.settleFrames) {
                ++track.stableFrames;
            }
            track.seen = frame_;
            // A new graphic starts at 0, so with a wait of 30 it is first kept on its 31st
            // unchanged frame.
            live = track.stableFrames < track.settleFrames;
        }
        const PixelBox box = BoxOf(frame, item, width, height);
        if (!live)
            live = std::any_of(liveBoxes_.begin(), liveBoxes_.end(),
                               [&](const PixelBox& l) { return l.Overlaps(box); });
        if (live) {
            live_.Append(frame, item.first, item.count);
            // A graphic without pixels in the window cannot force later ones to be live.
            if (!box.Empty()) liveBoxes_.push_back(box);
        } else {
            kept_.Append(frame, item.first, item.count);
            keptBoxes_.push_back(box);
        }
    }
    // A graphic that was not drawn starts afresh when it is drawn again.
    std::erase_if(tracks_, [this](const auto& e) { return e.second.seen != frame_; });
    needsRedraw_ = !ImageHoldsKept();
}

bool StaticLayer::ImageHoldsKept() const {
    if (image_.width != width_ || image_.height != height_ || image_.glyphEpoch != glyphEpoch_)
        return false;
    const std::vector<UiVertex>& now = kept_.Vertices();
    const std::vector<UiVertex>& then = image_.list.Vertices();
    if (now.size() != then.size() || kept_.Batches() != image_.list.Batches()) return false;
    // Compared as bytes, so equal NaN patterns match. The sizes are known to agree here, and the
    // empty case is skipped because data() may then be null.
    if (!now.empty() && std::memcmp(now.data(), then.data(), now.size() * sizeof(UiVertex)) != 0)
        return false;
    // Catches a texture whose content changed under unchanged vertices. The recorded pointers are
    // only compared, never followed.
    return TexturesOf(kept_) == image_.textures;
}

// Records the kept list of the latest Plan, so it has to run after the image is drawn and before
// the next Plan replaces that list.
void StaticLayer::Drawn() {
    image_.list = kept_;
    image_.textures = TexturesOf(kept_);
    image_.width = width_;
    image_.height = height_;
    image_.glyphEpoch = glyphEpoch_;
    covered_ = CoverTiles();
    needsRedraw_ = false;
    ++version_;
}

std::vector<PixelBox> StaticLayer::CoverTiles() const {
    // Rounded up so a partial tile at the edge counts: a width of 100 gives 4 columns.
    const int columns = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
    std::vector<char> tiles(static_cast<std::size_t>(std::max(columns * rows, 0)), 0);
    for (const PixelBox& b : keptBoxes_) {
        // Without this, an empty box at 0, 0 would mark the first tile, since -1 / kTile truncates
        // to 0.
        if (b.Empty()) continue;
        // The far edges are exclusive, hence the -1: a box ending at 64 stops in tile 1.
        for (int r = b.y0 / kTile; r <= (b.y1 - 1) / kTile; ++r)
            for (int c = b.x0 / kTile; c <= (b.x1 - 1) / kTile; ++c)
                tiles[static_cast<std::size_t>(r * columns + c)] = 1;
    }
    // One rectangle per run of covered tiles along a row.
    std::vector<PixelBox> out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            if (!tiles[static_cast<std::size_t>(r * columns + c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && tiles[static_cast<std::size_t>(r * columns + c)]) ++c;
            // Here c is one past the run. The far edges are cut to the window, so the last tile of
            // a 100 pixel width ends at 100, not 128.
            out.push_back(PixelBox{start * kTile, r * kTile, std::min(c * kTile, width_),
                                   std::min((r + 1) * kTile, height_)});
        }
    }
    return out;
}

}  // namespace engine

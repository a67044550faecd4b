// Enemy skins: hull plating in a faction's colours with its markings painted over. Skins
// cycle every ten levels; from index 4 on they also colour the augment orbs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gen/texture_gen.hpp"
#include "game/enemies/enemy_templates.hpp"

namespace game {

namespace {

using engine::Color;

// Shape of the painted area. MarkingMask turns it into coverage per texel, so a new value needs a
// case there or it paints nothing.
enum class Marking { Band, Stripes, Checks, Plain };

// One faction's look: base and seam colour the plating, accentA and accentB the diagonal stripes
// that the marking lets through. Skin also measures the plating's shading against base.
struct Palette {
    const char* name;
    Color base;
    Color seam;
    Color accentA;
    Color accentB;
    Marking marking;
};

// Ordered so neighbouring levels look clearly different.
const Palette kPalettes[] = {
    {"Rust Raider", {0.72f, 0.42f, 0.28f, 1}, {0.2f, 0.1f, 0.06f, 1}, {0.95f, 0.78f, 0.3f, 1}, {0.3f, 0.16f, 0.1f, 1}, Marking::Band},
    {"Bone Legion", {0.86f, 0.83f, 0.76f, 1}, {0.3f, 0.28f, 0.25f, 1}, {0.75f, 0.12f, 0.1f, 1}, {0.86f, 0.83f, 0.76f, 1}, Marking::Stripes},
    {"Verdant Swarm", {0.36f, 0.62f, 0.3f, 1}, {0.08f, 0.18f, 0.08f, 1}, {0.85f, 0.95f, 0.3f, 1}, {0.15f, 0.3f, 0.12f, 1}, Marking::Checks},
    {"Void Choir", {0.42f, 0.3f, 0.62f, 1}, {0.12f, 0.06f, 0.2f, 1}, {0.3f, 0.9f, 0.95f, 1}, {0.2f, 0.12f, 0.35f, 1}, Marking::Band},
    {"Crimson Pact", {0.7f, 0.16f, 0.16f, 1}, {0.2f, 0.04f, 0.04f, 1}, {0.12f, 0.1f, 0.1f, 1}, {0.95f, 0.85f, 0.8f, 1}, Marking::Stripes},
    {"Glacier Watch", {0.62f, 0.8f, 0.92f, 1}, {0.15f, 0.24f, 0.32f, 1}, {0.15f, 0.35f, 0.75f, 1}, {0.9f, 0.95f, 1.0f, 1}, Marking::Band},
    {"Sunforged", {0.9f, 0.7f, 0.28f, 1}, {0.3f, 0.2f, 0.05f, 1}, {0.55f, 0.2f, 0.08f, 1}, {1.0f, 0.9f, 0.55f, 1}, Marking::Checks},
    {"Obsidian Host", {0.24f, 0.24f, 0.28f, 1}, {0.05f, 0.05f, 0.07f, 1}, {0.95f, 0.35f, 0.1f, 1}, {0.35f, 0.35f, 0.4f, 1}, Marking::Stripes},
    {"Tidewrack", {0.25f, 0.55f, 0.55f, 1}, {0.06f, 0.16f, 0.17f, 1}, {0.95f, 0.6f, 0.45f, 1}, {0.2f, 0.4f, 0.42f, 1}, Marking::Plain},
    {"Ashen Reach", {0.55f, 0.52f, 0.5f, 1}, {0.16f, 0.15f, 0.15f, 1}, {0.95f, 0.85f, 0.2f, 1}, {0.12f, 0.12f, 0.12f, 1}, Marking::Band},
    {"Orchid Drift", {0.8f, 0.45f, 0.7f, 1}, {0.25f, 0.1f, 0.22f, 1}, {0.3f, 0.2f, 0.5f, 1}, {0.95f, 0.8f, 0.9f, 1}, Marking::Checks},
    {"Emberfall", {0.45f, 0.2f, 0.12f, 1}, {0.12f, 0.05f, 0.03f, 1}, {1.0f, 0.5f, 0.1f, 1}, {0.25f, 0.1f, 0.06f, 1}, Marking::Stripes},
};
// Follows the table, so a row added there lengthens the cycle by itself; with twelve rows, index
// 12 wraps to the first palette.
constexpr int kPaletteCount = static_cast<int>(sizeof(kPalettes) / sizeof(kPalettes[0]));

// How much of the marking shows at texel (x, y) of a tile of `size`.
float MarkingMask(Marking marking, int x, int y, int size) {
    // Sampling at texel centres keeps u and v strictly between 0 and 1, so the check cells below
    // stay within 0 to 7.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
    switch (marking) {
    // Full paint; at size 128 this covers rows 54 to 73.
    case Marking::Band: return (v > 0.42f && v < 0.58f) ? 1.0f : 0.0f;
    // At 0.85 the plating still supplies 15 percent of the colour.
    case Marking::Stripes: return (v > 0.3f && v < 0.7f) ? 0.85f : 0.0f;
    case Marking::Checks: {
        const int cx = static_cast<int>(u * 8.0f);
        const int cy = static_cast<int>(v * 8.0f);
        // Checks are 16 texels wide at size 128; a cell is painted where its column and row add up
        // to an even number, such as 3 and 5.
        return (v > 0.62f && v < 0.87f && (cx + cy) % 2 == 0) ? 0.9f : 0.0f;
    }
    case Marking::Plain: return 0.0f;
    }
    return 0.0f;
}

engine::TexturePtr Skin(const Palette& p, int index) {
    constexpr int size = 128;
    // Seeds differ by index, not by palette, so a palette used again gets its own plating: index 0
    // has seed 7100 and index 12 has 7544.
    const auto seed = static_cast<std::int32_t>(7100 + index * 37);
    engine::TexturePtr panel = engine::gen::PanelTexture(size, seed, p.base, p.seam, 4);
    const engine::TexturePtr paint = engine::gen::StripeTexture(size, seed + 1, {p.accentA, p.accentB}, 8, 45.0f);
    auto skin = std::make_shared<engine::Texture2D>(size, size, std::string("Enemy Skin ") + p.name);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color hull = panel->GetPixel(x, y);
            const float m = MarkingMask(p.marking, x, y, size);
            // Paint keeps the plating's shading, so seams and rivets show through it.
            const float shade = std::clamp((hull.r + hull.g + hull.b) / (p.base.r + p.base.g + p.base.b + 0.001f), 0.4f, 1.2f);
            // The 0.001 in the shade keeps a black base from dividing by zero. In the first
            // palette a texel of pure seam colour sums to 0.36 against 1.42, about 0.25, which the
            // clamp lifts to 0.4 so the paint stays visible in the seams.
            const Color painted = paint->GetPixel(x, y) * shade;
            Color c = hull * (1.0f - m) + painted * m;
            // Whatever the blend left in alpha, the skin is opaque.
            c.a = 1.0f;
            skin->SetPixel(x, y, c);
        }
    }
    return skin;
}

}  // namespace

std::vector<engine::TexturePtr> EnemyTextures(int bulletAugmentCount) {
    // Negative counts are taken as zero, and no palette is left out: 5 augments still give 12
    // entries, while 10 give 14, the last two reusing palettes 0 and 1.
    const int count = std::max(kPaletteCount, 4 + std::max(0, bulletAugmentCount));
    std::vector<engine::TexturePtr> skins;
    skins.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) skins.push_back(Skin(kPalettes[i % kPaletteCount], i));
    return skins;
}

}  // namespace game

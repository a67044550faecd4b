// The seven planets of the colony's journey, from the blue world it was founded on to the
// far crystal moon, and the base plate under every structure. Every planet is an
// icosphere whose heights pick its colours (baked into a surface map), dressed with what makes it
// that world: clouds, storm bands, lava glowing in the lowlands or crystal spires.
#include "game/defences/planet_templates.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/slow_frames.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/noise.hpp"
#include "engine/render/gen/planet_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/play_field.hpp"
#include "game/defences/planet_model_man.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game::planet_templates {

namespace {

using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

// --- Planets ---------------------------------------------------------------------------

// Texels round the equator of a planet's surface map: more than two to each pixel of the
// globe's outline in the home view, where the planet is about 140 pixels across.
constexpr int kSurfaceMapWidth = 1024;
// A run without a window never shows the surface: a small map keeps each arrival at a new
// planet from baking a million texels nobody sees (the mesh is the same either way).
constexpr int kHeadlessSurfaceMapWidth = 32;

int SurfaceMapWidth() {
    const engine::App* app = engine::App::Current();
    return app && app->Headless() ? kHeadlessSurfaceMapWidth : kSurfaceMapWidth;
}

struct Clouds {
    Color tint;
    std::int32_t seed = 0;
    int scale = 6;
    float height = 1.035f;  // shell radius as a share of the planet's
    float drift = 2.5f;     // degrees per second on top of the globe's spin
};

// Storm bands of a world whose surface is its weather: colours from pole to pole, mixed
// by turbulence.
struct Bands {
    std::vector<Color> colors;
    int count = 7;
    float turbulence = 0.35f;
};

// Molten lowlands: a glowing sphere that shows wherever the crust dips below `level`
// (a share of the height range).
struct Lava {
    Color glow;
    float level = 0.38f;
};

// Glowing crystal clusters standing out of the surface.
struct Spires {
    Color glow;
    int count = 9;
};

struct PlanetRecipe {
    std::string name;
    std::int32_t seed = 0;
    float noiseAmount = 0.045f;
    float noiseScale = 1.7f;
    int octaves = 5;
    float seaLevel = 0.0f;
    bool faceted = false;
    std::vector<engine::Gradient::ColorKey> terrain;
    Color atmosphere;
    Color sun;
    float slotOffset = 45.0f;  // where the first slot sits on the rim, degrees from +X
    std::optional<Clouds> clouds;
    std::optional<Bands> bands;
    std::optional<Lava> lava;
    std::optional<Spires> spires;
};

engine::MaterialPtr SurfaceMaterial(const std::string& name, engine::TexturePtr texture,
                                    Color rim) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetMainTexture(std::move(texture));
    m->SetColor(Color{1.0f});
    m->SetColor("_RimColor", rim);
    return m;
}

engine::MaterialPtr GlowMaterial(const std::string& name, Color color) {
    auto m = std::make_shared<engine::Material>(name, engine::ShadingModel::Unlit);
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetColor(color);
    return m;
}

// A latitude-banded texture: u runs round the planet, v from pole to pole.
engine::TexturePtr BandTexture(const Bands& b, std::int32_t seed) {
    constexpr int w = 256, h = 128;
    auto tex = std::make_shared<engine::Texture2D>(w, h, "Bands");
    const gen::Noise3 noise(seed);
    const auto n = static_cast<float>(b.colors.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            // Sampled on a cylinder so the texture closes round the planet without a seam.
            const float a = u * 2.0f * engine::kPi;
            const Vec3 p{std::cos(a) * 1.6f, std::sin(a) * 1.6f, v * 9.0f};
            const float swirl = noise.Fbm(p, 5) * b.turbulence;
            float band = (v + swirl * 0.25f) * static_cast<float>(b.count);
            band -= std::floor(band / n) * n;
            const auto i = static_cast<std::size_t>(band) % b.colors.size();
            const Color c =
                engine::LerpColor(b.colors[i], b.colors[(i + 1) % b.colors.size()],
                                  engine::SmoothStep(0.0f, 1.0f, band - std::floor(band)));
            const float grain = 0.92f + 0.16f * noise.Fbm(p * 3.0f + Vec3{7.0f}, 3);
            tex->SetPixel(x, y, Color{c.r * grain, c.g * grain, c.b * grain, 1.0f});
        }
    return tex;
}

// Where the crust stands at a share `s` of its height range (the icosphere's displacement).
float CrustRadius(const PlanetRecipe& r, float s) {
    return kHomePlanetRadius * (1.0f + r.noiseAmount * (s - 0.5f) * 2.0f);
}

void AddClouds(engine::GameObject& globe, const Clouds& c) {
    engine::GameObject& clouds = globe.CreateChild("Clouds");
    auto& renderer = clouds.AddComponent<engine::MeshRenderer>();
    renderer.mesh = gen::Sphere(kHomePlanetRadius * c.height, 64, 32);
    auto m = SurfaceMaterial(
        "Clouds", gen::NoiseTexture(256, c.seed, Color{1, 1, 1, 0}, Color{1, 1, 1, 1}, c.scale, 6),
        Color{0, 0, 0, 1});
    m->SetColor(c.tint);
    m->mainTextureScaleOffset = engine::Vec4{2.0f, 1.0f, 0.0f, 0.0f};
    renderer.SetSharedMaterial(m);
    clouds.AddComponent<ConstantRotate>().m_update = Vec3{0.0f, c.drift, 0.0f};
}

void AddLava(engine::GameObject& globe, const PlanetRecipe& r, const Lava& l) {
    engine::GameObject& lava = globe.CreateChild("Lava");
    lava.tag = "Effect";
    auto& renderer = lava.AddComponent<engine::MeshRenderer>();
    renderer.mesh = gen::Sphere(CrustRadius(r, l.level), 64, 32);
    auto m = std::make_shared<engine::Material>("Lava");
    m->SetMainTexture(gen::NoiseTexture(128, r.seed + 5, l.glow * 0.55f, l.glow, 8, 4));
    m->SetColor(Color{1.0f});
    m->SetColor("_EmissionColor", l.glow * 0.9f);
    renderer.SetSharedMaterial(m);
}

void AddSpires(engine::GameObject& globe, const PlanetRecipe& r, const Spires& s) {
    std::vector<gen::MeshPart> parts;
    const gen::Noise3 dice(r.seed + 11);
    for (int i = 0; i < s.count; ++i) {
        // Spread over the sphere by the golden angle, shaken a little by noise.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(s.count);
        const float lat = std::asin(1.0f - 2.0f * t);
        const float lon =
            static_cast<float>(i) * 2.39996f + dice.Sample(Vec3{static_cast<float>(i), 0.3f, 0.7f});
        const Vec3 up{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        const engine::Quat turn = engine::FromToRotation(engine::kUp, up);
        for (int k = 0; k < 3; ++k) {
            const float tall = 0.16f + 0.07f * static_cast<float>((i + k) % 3);
            const Vec3 lean = turn *
                              engine::Euler(Vec3{(static_cast<float>(k) - 1.0f) * 24.0f,
                                                 static_cast<float>(k) * 120.0f, 0.0f}) *
                              engine::kUp;
            const Vec3 at = up * (kHomePlanetRadius * 0.99f) + lean * (tall * 0.45f);
            engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, at) *
                             glm::mat4_cast(engine::FromToRotation(engine::kUp, lean));
            m = glm::scale(m, Vec3{1.0f});
            parts.push_back(
                {gen::Cone(0.035f + 0.01f * static_cast<float>(k), tall, 5), m, Color{1.0f}});
        }
    }
    engine::GameObject& spires = globe.CreateChild("Spires");
    spires.tag = "Effect";
    auto& renderer = spires.AddComponent<engine::MeshRenderer>();
    renderer.mesh = gen::Merge(parts, r.name + " Spires");
    gen::OrientToNormals(*renderer.mesh);
    auto m = std::make_shared<engine::Material>("Spires");
    m->SetColor(Color{s.glow.r * 0.5f, s.glow.g * 0.5f, s.glow.b * 0.5f, 1.0f});
    m->SetColor("_EmissionColor", s.glow);
    m->SetColor("_RimColor", Color{1.0f});
    renderer.SetSharedMaterial(m);
}

// Slot angles round the rim, in the order the kinds take them: each next slot as far as
// possible from those already taken, so the first few kinds already cover the whole sky.
std::vector<float> SlotAngles(int count, float offset) {
    std::vector<float> free;
    for (int j = 0; j < count; ++j)
        free.push_back(offset + 360.0f * static_cast<float>(j) / static_cast<float>(count));
    std::vector<float> order{free.front()};
    free.erase(free.begin());
    while (!free.empty()) {
        auto best = free.begin();
        float bestGap = -1.0f;
        for (auto it = free.begin(); it != free.end(); ++it) {
            float gap = 360.0f;
            for (float taken : order) gap = std::min(gap, std::abs(engine::DeltaAngle(*it, taken)));
            if (gap > bestGap + 1e-3f) {
                bestGap = gap;
                best = it;
            }
        }
        order.push_back(*best);
        free.erase(best);
    }
    return order;
}

void AddSlots(engine::GameObject& model, int count, float offset) {
    engine::GameObject& holder = model.CreateChild("StructureHolder");
    const float lat = kSlotLatitude * engine::kDeg2Rad;
    const std::vector<float> angles = SlotAngles(count, offset);
    for (int k = 0; k < count; ++k) {
        const float a = angles[static_cast<std::size_t>(k)] * engine::kDeg2Rad;
        const Vec3 up{std::cos(lat) * std::cos(a), std::cos(lat) * std::sin(a), -std::sin(lat)};
        // The structure's front faces the camera's side of the planet.
        const Vec3 front = glm::normalize(engine::kBack - up * glm::dot(engine::kBack, up));
        engine::GameObject& slot = holder.CreateChild("Slot" + std::to_string(k));
        slot.transform().SetLocalPosition(up * kHomePlanetRadius);
        slot.transform().SetLocalRotation(engine::LookRotation(front, up));
    }
}

engine::Prefab MakePlanet(PlanetRecipe r, int slots) {
    return engine::Prefab{"Planet " + r.name, [r, slots](engine::GameObject& root) {
                              root.name = "Planet " + r.name;
                              auto& dress = root.AddComponent<PlanetModelMan>();
                              dress.atmosphereCol = r.atmosphere;
                              dress.sunCol = r.sun;

                              engine::GameObject& globe = root.CreateChild("Globe");
                              auto& surface = globe.AddComponent<engine::MeshRenderer>();
                              // Built once per world: the surface map takes a moment to bake.
                              static std::map<std::pair<std::string, int>, gen::MappedPlanet> built;
                              const int mapWidth = SurfaceMapWidth();
                              gen::MappedPlanet& planet = built[{r.name, mapWidth}];
                              if (!planet.mesh) {
                                  const engine::TimedStep timed("planet model");
                                  engine::Gradient terrain;
                                  terrain.SetKeys(r.terrain, {{1.0f, 0.0f}});
                                  gen::IcosphereSettings s;
                                  s.radius = kHomePlanetRadius;
                                  s.subdivisions = 4;
                                  s.noiseAmount = r.noiseAmount;
                                  s.noiseScale = r.noiseScale;
                                  s.octaves = r.octaves;
                                  s.seed = r.seed;
                                  s.flatShaded = r.faceted;
                                  s.heightColors = &terrain;
                                  s.seaLevel = r.seaLevel;
                                  const engine::TexturePtr bands =
                                      r.bands ? BandTexture(*r.bands, r.seed) : nullptr;
                                  planet = gen::MapPlanet(s, mapWidth, bands.get());
                              }
                              surface.mesh = planet.mesh;
                              surface.SetSharedMaterial(SurfaceMaterial(
                                  "Planet " + r.name, planet.surface, r.atmosphere));
                              dress.globe = globe;
                              dress.surface = &surface;
                              if (r.lava) AddLava(globe, r, *r.lava);
                              if (r.spires) AddSpires(globe, r, *r.spires);
                              if (r.clouds) AddClouds(globe, *r.clouds);
                              AddSlots(root, slots, r.slotOffset);
                          }};
}

using Key = engine::Gradient::ColorKey;

// The colony's first home: deep oceans, pale shores, green and ochre land, snowy peaks.
PlanetRecipe Halcyra() {
    PlanetRecipe r;
    r.name = "Halcyra";
    r.seed = 21;
    r.seaLevel = 0.45f;
    r.terrain = {
        Key{Color{0.02f, 0.10f, 0.30f, 1}, 0.0f},  Key{Color{0.05f, 0.27f, 0.55f, 1}, 0.43f},
        Key{Color{0.80f, 0.74f, 0.52f, 1}, 0.47f}, Key{Color{0.26f, 0.50f, 0.22f, 1}, 0.53f},
        Key{Color{0.44f, 0.42f, 0.22f, 1}, 0.66f}, Key{Color{0.40f, 0.34f, 0.30f, 1}, 0.80f},
        Key{Color{0.95f, 0.96f, 1.00f, 1}, 0.92f}};
    r.atmosphere = Color{0.35f, 0.62f, 1.0f, 0.55f};
    r.sun = Color{1.0f, 0.94f, 0.86f, 1.0f};
    r.clouds = Clouds{Color{1.0f, 1.0f, 1.0f, 0.5f}, 17, 6};
    return r;
}

// A dry world of dunes and rust-red mesas under a thin, dusty sky.
PlanetRecipe Sarrak() {
    PlanetRecipe r;
    r.name = "Sarrak";
    r.seed = 47;
    r.noiseAmount = 0.035f;
    r.noiseScale = 2.4f;
    r.terrain = {
        Key{Color{0.30f, 0.13f, 0.07f, 1}, 0.0f},  Key{Color{0.55f, 0.27f, 0.12f, 1}, 0.3f},
        Key{Color{0.86f, 0.60f, 0.32f, 1}, 0.5f},  Key{Color{0.93f, 0.78f, 0.52f, 1}, 0.66f},
        Key{Color{0.62f, 0.33f, 0.18f, 1}, 0.82f}, Key{Color{0.45f, 0.22f, 0.14f, 1}, 1.0f}};
    r.atmosphere = Color{1.0f, 0.62f, 0.3f, 0.5f};
    r.sun = Color{1.0f, 0.9f, 0.7f, 1.0f};
    r.slotOffset = 90.0f;
    r.clouds = Clouds{Color{0.95f, 0.78f, 0.58f, 0.28f}, 53, 4, 1.025f, 4.0f};
    return r;
}

// A frozen world: a flat sea of pale ice, white plains and deep blue crevasses.
PlanetRecipe Veyl() {
    PlanetRecipe r;
    r.name = "Veyl";
    r.seed = 89;
    r.noiseAmount = 0.04f;
    r.noiseScale = 2.0f;
    r.seaLevel = 0.32f;
    r.terrain = {
        Key{Color{0.48f, 0.72f, 0.86f, 1}, 0.0f},  Key{Color{0.62f, 0.84f, 0.93f, 1}, 0.33f},
        Key{Color{0.10f, 0.22f, 0.42f, 1}, 0.36f}, Key{Color{0.70f, 0.82f, 0.92f, 1}, 0.46f},
        Key{Color{0.84f, 0.90f, 0.97f, 1}, 0.62f}, Key{Color{0.66f, 0.76f, 0.90f, 1}, 1.0f}};
    r.atmosphere = Color{0.55f, 0.9f, 1.0f, 0.5f};
    r.sun = Color{0.82f, 0.9f, 1.0f, 1.0f};
    r.slotOffset = 30.0f;
    r.clouds = Clouds{Color{1.0f, 1.0f, 1.0f, 0.22f}, 97, 7, 1.03f, -1.5f};
    return r;
}

// A young world still cooling: black basalt and ash, and lava glowing in every lowland.
PlanetRecipe Orun() {
    PlanetRecipe r;
    r.name = "Orun";
    r.seed = 131;
    r.noiseAmount = 0.06f;
    r.noiseScale = 2.2f;
    r.terrain = {Key{Color{0.18f, 0.05f, 0.03f, 1}, 0.0f},
                 Key{Color{0.10f, 0.08f, 0.08f, 1}, 0.42f},
                 Key{Color{0.20f, 0.17f, 0.16f, 1}, 0.6f}, Key{Color{0.36f, 0.32f, 0.30f, 1}, 0.8f},
                 Key{Color{0.55f, 0.52f, 0.50f, 1}, 1.0f}};
    r.atmosphere = Color{1.0f, 0.35f, 0.15f, 0.55f};
    r.sun = Color{1.0f, 0.72f, 0.5f, 1.0f};
    r.slotOffset = 90.0f;
    r.lava = Lava{Color{1.0f, 0.42f, 0.08f, 1.0f}, 0.4f};
    return r;
}

// A world wrapped in storms: violet, rose and cream bands swirl round it from pole to pole.
PlanetRecipe Thessa() {
    PlanetRecipe r;
    r.name = "Thessa";
    r.seed = 173;
    r.noiseAmount = 0.006f;
    r.noiseScale = 1.2f;
    r.octaves = 2;
    r.terrain = {Key{Color{1.0f}, 0.0f}, Key{Color{1.0f}, 1.0f}};
    r.atmosphere = Color{0.75f, 0.45f, 1.0f, 0.55f};
    r.sun = Color{1.0f, 0.86f, 0.95f, 1.0f};
    r.slotOffset = 22.5f;
    r.bands = Bands{{Color{0.34f, 0.20f, 0.52f, 1}, Color{0.78f, 0.46f, 0.70f, 1},
                     Color{0.96f, 0.88f, 0.80f, 1}, Color{0.55f, 0.32f, 0.62f, 1},
                     Color{0.30f, 0.42f, 0.62f, 1}},
                    9,
                    0.45f};
    return r;
}

// A hothouse world: teal shallows, emerald jungle and a yellow-green haze.
PlanetRecipe Mirelle() {
    PlanetRecipe r;
    r.name = "Mirelle";
    r.seed = 211;
    r.noiseAmount = 0.04f;
    r.noiseScale = 2.6f;
    r.seaLevel = 0.4f;
    r.terrain = {
        Key{Color{0.02f, 0.20f, 0.22f, 1}, 0.0f},  Key{Color{0.05f, 0.45f, 0.42f, 1}, 0.39f},
        Key{Color{0.30f, 0.62f, 0.20f, 1}, 0.43f}, Key{Color{0.08f, 0.40f, 0.12f, 1}, 0.56f},
        Key{Color{0.20f, 0.30f, 0.10f, 1}, 0.75f}, Key{Color{0.55f, 0.55f, 0.30f, 1}, 1.0f}};
    r.atmosphere = Color{0.45f, 1.0f, 0.55f, 0.5f};
    r.sun = Color{0.95f, 1.0f, 0.75f, 1.0f};
    r.slotOffset = 0.0f;
    r.clouds = Clouds{Color{0.85f, 0.95f, 0.55f, 0.45f}, 223, 5, 1.04f, 3.5f};
    return r;
}

// The far moon: a faceted crust of slate and indigo with crystal spires that glow gold.
PlanetRecipe KeshVael() {
    PlanetRecipe r;
    r.name = "Kesh Vael";
    r.seed = 257;
    r.noiseAmount = 0.05f;
    r.noiseScale = 1.9f;
    r.faceted = true;
    r.terrain = {
        Key{Color{0.07f, 0.06f, 0.16f, 1}, 0.0f}, Key{Color{0.16f, 0.15f, 0.32f, 1}, 0.45f},
        Key{Color{0.30f, 0.30f, 0.44f, 1}, 0.7f}, Key{Color{0.62f, 0.60f, 0.74f, 1}, 1.0f}};
    r.atmosphere = Color{1.0f, 0.82f, 0.4f, 0.5f};
    r.sun = Color{1.0f, 0.93f, 0.75f, 1.0f};
    r.slotOffset = 67.5f;
    r.spires = Spires{Color{1.6f, 1.1f, 0.45f, 1.0f}, 14};
    return r;
}

}  // namespace

std::vector<engine::Prefab> Planets() {
    const PlanetRecipe recipes[] = {Halcyra(), Sarrak(),  Veyl(),    Orun(),
                                    Thessa(),  Mirelle(), KeshVael()};
    std::vector<engine::Prefab> out;
    int i = 0;
    for (const PlanetRecipe& r : recipes) out.push_back(MakePlanet(r, kSlotCounts[i++]));
    return out;
}

// --- The base plate ---------------------------------------------------------------------------

namespace {

const Color kPlateMetal{0.55f, 0.58f, 0.64f, 1.0f};
const Color kPlateDark{0.26f, 0.28f, 0.33f, 1.0f};
const Color kPlateTrim{1.0f, 0.55f, 0.18f, 1.0f};
const Color kBeacon{1.6f, 0.75f, 0.3f, 1.0f};

gen::MeshPart Put(engine::MeshPtr mesh, Vec3 at, Vec3 euler = Vec3{0.0f}, Vec3 scale = Vec3{1.0f},
                  Color tint = kPlateMetal) {
    engine::Mat4 m = glm::translate(engine::Mat4{1.0f}, at) * glm::mat4_cast(engine::Euler(euler));
    return {std::move(mesh), glm::scale(m, scale), tint};
}

engine::MaterialPtr PlateMaterial() {
    static const engine::MaterialPtr m = [] {
        auto material = std::make_shared<engine::Material>("StructureBase");
        material->SetColor(Color{1.0f});
        material->SetColor("_RimColor", Color{0.12f, 0.14f, 0.2f, 1.0f});
        return material;
    }();
    return m;
}

engine::GameObject& PlatePart(engine::GameObject& parent, const std::string& name,
                              const std::vector<gen::MeshPart>& parts) {
    static std::map<std::string, engine::MeshPtr> meshes;
    engine::MeshPtr& mesh = meshes[name];
    if (!mesh) {
        mesh = gen::Merge(parts, "Base " + name);
        gen::OrientToNormals(*mesh);
    }
    engine::GameObject& o = name == "Base" ? parent : parent.CreateChild(name);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(PlateMaterial());
    return o;
}

// Small warm lights on an effect child, so the upgrade textures leave them alone.
void Beacons(engine::GameObject& parent, const std::string& name, const std::vector<Vec3>& at,
             float size) {
    static std::map<std::string, engine::MeshPtr> meshes;
    engine::MeshPtr& mesh = meshes[name];
    if (!mesh) {
        std::vector<gen::MeshPart> parts;
        for (Vec3 p : at)
            parts.push_back(Put(gen::Sphere(size, 10, 6), p, Vec3{0.0f}, Vec3{1.0f}, Color{1.0f}));
        mesh = gen::Merge(parts, name);
    }
    engine::GameObject& o = parent.CreateChild(name);
    o.tag = "Effect";
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(GlowMaterial("BaseBeacons", kBeacon));
}

Vec3 Around(float radius, float degrees, float y) {
    const float a = degrees * engine::kDeg2Rad;
    return Vec3{std::cos(a) * radius, y, std::sin(a) * radius};
}

}  // namespace

engine::Prefab StructureBase() {
    return engine::Prefab{
        "StructureBase", [](engine::GameObject& root) {
            root.name = "Base";
            // A hexagonal pad on a footing that reaches down into the ground.
            std::vector<gen::MeshPart> pad{
                Put(gen::Cylinder(0.25f, 0.05f, 6), Vec3{0.0f, 0.0f, 0.0f},
                    Vec3{0.0f, 30.0f, 0.0f}),
                Put(gen::Cylinder(0.21f, 0.2f, 6), Vec3{0.0f, -0.12f, 0.0f},
                    Vec3{0.0f, 30.0f, 0.0f}, Vec3{1.0f}, kPlateDark),
                Put(gen::Cylinder(0.19f, 0.012f, 24), Vec3{0.0f, 0.03f, 0.0f}, Vec3{0.0f},
                    Vec3{1.0f}, kPlateDark),
                Put(gen::Torus(0.225f, 0.01f, 6, 6), Vec3{0.0f, 0.026f, 0.0f},
                    Vec3{0.0f, 30.0f, 0.0f}, Vec3{1.0f}, kPlateTrim)};
            for (int i = 0; i < 6; ++i)
                pad.push_back(Put(gen::Cylinder(0.014f, 0.016f, 8),
                                  Around(0.205f, 60.0f * static_cast<float>(i), 0.03f), Vec3{0.0f},
                                  Vec3{1.0f}, kPlateDark));
            PlatePart(root, "Base", pad);

            // Level 10: a raised collar and six lamp posts round the pad.
            std::vector<gen::MeshPart> collar{Put(gen::Torus(0.2f, 0.022f, 6, 8),
                                                  Vec3{0.0f, 0.04f, 0.0f}, Vec3{0.0f, 30.0f, 0.0f},
                                                  Vec3{1.0f, 0.8f, 1.0f})};
            std::vector<Vec3> lamps;
            for (int i = 0; i < 6; ++i) {
                const float a = 60.0f * static_cast<float>(i) + 30.0f;
                collar.push_back(Put(gen::Cylinder(0.012f, 0.09f, 8), Around(0.235f, a, 0.06f),
                                     Vec3{0.0f}, Vec3{1.0f}, kPlateDark));
                collar.push_back(Put(gen::BevelledBox(Vec3{0.05f, 0.03f, 0.07f}, 0.008f),
                                     Around(0.24f, a, 0.0f), Vec3{0.0f, -a + 90.0f, 0.0f},
                                     Vec3{1.0f}, kPlateMetal));
                lamps.push_back(Around(0.235f, a, 0.11f));
            }
            engine::GameObject& stage1 = PlatePart(root, "Base01", collar);
            Beacons(stage1, "Lamps", lamps, 0.016f);
            stage1.SetActive(false);

            // Level 30: an outer deck on three buttresses, with masts whose tips glow.
            std::vector<gen::MeshPart> deck{
                Put(gen::Torus(0.33f, 0.035f, 12, 6), Vec3{0.0f, -0.005f, 0.0f},
                    Vec3{0.0f, 15.0f, 0.0f}, Vec3{1.0f, 0.45f, 1.0f}),
                Put(gen::Torus(0.355f, 0.01f, 12, 6), Vec3{0.0f, 0.01f, 0.0f},
                    Vec3{0.0f, 15.0f, 0.0f}, Vec3{1.0f}, kPlateTrim)};
            std::vector<Vec3> tips;
            for (int i = 0; i < 3; ++i) {
                const float a = 120.0f * static_cast<float>(i) + 90.0f;
                deck.push_back(Put(gen::BevelledBox(Vec3{0.16f, 0.05f, 0.05f}, 0.01f),
                                   Around(0.3f, a, -0.05f), Vec3{0.0f, -a, -25.0f}, Vec3{1.0f},
                                   kPlateDark));
                deck.push_back(Put(gen::Cylinder(0.008f, 0.22f, 6), Around(0.34f, a + 60.0f, 0.1f),
                                   Vec3{0.0f}, Vec3{1.0f}, kPlateDark));
                deck.push_back(Put(gen::Cone(0.02f, 0.03f, 8), Around(0.34f, a + 60.0f, 0.005f),
                                   Vec3{0.0f}, Vec3{1.0f}, kPlateMetal));
                tips.push_back(Around(0.34f, a + 60.0f, 0.215f));
            }
            engine::GameObject& stage2 = PlatePart(root, "Base02", deck);
            Beacons(stage2, "MastLights", tips, 0.02f);
            stage2.SetActive(false);
        }};
}

}  // namespace game::planet_templates

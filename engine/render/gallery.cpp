/*
 * Builds a demonstration scene that shows generated meshes and textures, lit and glowing
 * materials, sprites, lines, trails and particles together. RegisterGallery gives the app
 * BuildGallery, which sets up camera, light and screen effects and then calls the Add helpers.
 * Some objects are found again by name, so order counts: AddGeneratorRing must create the ship
 * before AddParticles looks for it. Two small components supply the motion of the objects. The
 * belt and the stars reseed the shared Random before drawing from it, so their layouts repeat.
 */
#include "engine/render/gallery.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/planet_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

// Turns its object at a steady rate about a local axis.
class GallerySpin : public Component {
public:
    Vec3 degreesPerSecond{0.0f, 10.0f, 0.0f};
    // Scaling by the frame's delta keeps the speed the same at different frame rates.
    void Update() override { transform().Rotate(degreesPerSecond * Time::deltaTime, Space::Self); }
};

// Moves its object round a circle in the plane of `normal`.
class GalleryOrbit : public Component {
public:
    Vec3 centre{0.0f};
    Vec3 normal{0.0f, 0.0f, -1.0f};
    float radius = 5.0f;
    float degreesPerSecond = 40.0f;
    float phase = 0.0f;
    void Update() override {
        // The angle comes from absolute time rather than a running sum, so the orbit does not
        // drift and an extra Update in the same frame changes nothing. With phase 200 and 55
        // degrees per second, it is at 310 degrees after 2 seconds.
        const float a = (phase + degreesPerSecond * static_cast<float>(Time::time)) * kDeg2Rad;
        const Vec3 n = Normalized(normal);
        // Crossing with kUp would give almost nothing for a normal close to the Y axis, so kRight
        // takes over past 0.9. The probe's normal, with y about 0.902 once normalised, is such a
        // case.
        const Vec3 u = Normalized(glm::cross(n, std::abs(n.y) > 0.9f ? kRight : kUp));
        // u and v are perpendicular unit vectors in the orbit plane, so the distance from centre
        // stays exactly radius.
        const Vec3 v = glm::cross(n, u);
        transform().SetPosition(centre + (u * std::cos(a) + v * std::sin(a)) * radius);
    }
};

constexpr float kPlanetRadius = 3.0f;

MaterialPtr LitMaterial(const std::string& name, TexturePtr texture, Color tint, Color rim = Color{0, 0, 0, 1}) {
    auto m = std::make_shared<Material>(name);
    m->SetMainTexture(std::move(texture));
    m->SetColor(tint);
    m->SetColor("_RimColor", rim);
    return m;
}

// Additive blending only adds light to what lies behind, so overlapping glows look the same in
// whichever order they are drawn. Both sides are drawn because flat strips and sprites can be seen
// from either.
MaterialPtr GlowMaterial(const std::string& name, Color color, float intensity) {
    auto m = std::make_shared<Material>(name, ShadingModel::Unlit);
    m->blend = BlendMode::Additive;
    m->doubleSided = true;
    m->SetColor(color);
    m->SetFloat("_Intensity", intensity);
    return m;
}

void AddPlanet(Scene& scene) {
    Gradient terrain;
    // The colours run from deep blue through a narrow sand band at 0.47 and greens up to 0.68,
    // then rock and near white. Moving seaLevel, set below to 0.45, without these keys would part
    // the shoreline from its colours. The single alpha key keeps the whole range opaque.
    terrain.SetKeys({{Color{0.03f, 0.12f, 0.34f, 1}, 0.0f},
                     {Color{0.06f, 0.30f, 0.58f, 1}, 0.44f},
                     {Color{0.78f, 0.72f, 0.50f, 1}, 0.47f},
                     {Color{0.24f, 0.52f, 0.20f, 1}, 0.53f},
                     {Color{0.12f, 0.34f, 0.14f, 1}, 0.68f},
                     {Color{0.42f, 0.36f, 0.32f, 1}, 0.82f},
                     {Color{0.95f, 0.96f, 1.00f, 1}, 0.93f}},
                    {{1.0f, 0.0f}});
    gen::IcosphereSettings settings;
    settings.radius = kPlanetRadius;
    settings.subdivisions = 4;
    settings.noiseAmount = 0.045f;
    settings.noiseScale = 1.6f;
    settings.octaves = 5;
    settings.seed = 7;
    // Only a pointer to the local gradient is stored, so settings must not be used after this
    // function returns.
    settings.heightColors = &terrain;
    settings.seaLevel = 0.45f;

    GameObject& planet = scene.CreateObject(kGalleryPlanet);
    planet.transform().SetLocalEulerAngles(Vec3{-20.0f, 0.0f, 15.0f});
    auto& r = planet.AddComponent<MeshRenderer>();
    const gen::MappedPlanet mapped = gen::MapPlanet(settings, 1024);
    r.mesh = mapped.mesh;
    r.SetSharedMaterial(LitMaterial("Planet", mapped.surface, Color{1.0f}, Color{0.35f, 0.65f, 1.0f, 1.0f}));
    planet.AddComponent<GallerySpin>().degreesPerSecond = Vec3{0.0f, -6.0f, 0.0f};

    GameObject& clouds = planet.CreateChild("Clouds");
    auto& cr = clouds.AddComponent<MeshRenderer>();
    // A radius of 3.105 puts the shell just outside the planet's nominal 3.
    cr.mesh = gen::Sphere(kPlanetRadius * 1.035f, 64, 32);
    // The two noise colours differ only in alpha, so the noise shapes the cover rather than its
    // colour. The tint's alpha of 0.55 then lets the ground show through the thickest cloud.
    auto cloudMaterial = LitMaterial("Clouds", gen::NoiseTexture(256, 11, Color{1, 1, 1, 0}, Color{1, 1, 1, 1}, 6, 6),
                                     Color{1.0f, 1.0f, 1.0f, 0.55f});
    cloudMaterial->mainTextureScaleOffset = Vec4{2.0f, 1.0f, 0.0f, 0.0f};
    cr.SetSharedMaterial(cloudMaterial);
    // As a child the shell already turns with the planet at -6 degrees per second. Its own 3 make
    // it -3 in the scene, so the clouds drift across the ground.
    clouds.AddComponent<GallerySpin>().degreesPerSecond = Vec3{0.0f, 3.0f, 0.0f};

    // The halo faces the camera, like the game's atmosphere.
    GameObject& atmosphere = scene.CreateObject("Atmosphere");
    auto& halo = atmosphere.AddComponent<SpriteRenderer>();
    constexpr float limb = 0.74f;
    halo.sprite = gen::AtmosphereHalo(256, limb);
    halo.faceCamera = true;
    // The planet's diameter of 6 has to fill the fraction limb of the sprite: 6 / 0.74 is about
    // 8.11 units. Changing limb alone keeps the halo's edge on the planet, since the texture uses
    // the same constant.
    halo.size = Vec2{kPlanetRadius * 2.0f / limb};
    halo.color = Color{0.35f, 0.62f, 1.0f, 0.55f};
    halo.SetSharedMaterial(GlowMaterial("Atmosphere", Color{1.0f}, 1.3f));
    halo.sortingOrder = 10;
}

void AddGeneratorRing(Scene& scene) {
    const Color steel{0.72f, 0.76f, 0.82f, 1};
    const Color seam{0.12f, 0.13f, 0.16f, 1};
    struct Item {
        const char* name;
        MeshPtr mesh;
        TexturePtr texture;
        Color tint;
        Color emission;
    };
    // Few subdivisions, strong noise and flat shading give a faceted, irregular rock.
    gen::IcosphereSettings rock;
    rock.radius = 0.75f;
    rock.subdivisions = 2;
    rock.noiseAmount = 0.35f;
    rock.noiseScale = 1.8f;
    rock.seed = 3;
    rock.flatShaded = true;

    // A small ship merged from generated parts: hull, cockpit, wings and engine glow.
    const MeshPtr ship = gen::Merge(
        {{gen::Capsule(0.28f, 1.5f, 16, 6), glm::rotate(Mat4{1.0f}, kPi * 0.5f, kRight), Color{0.85f, 0.87f, 0.92f, 1}},
         {gen::Sphere(0.2f, 16, 8), glm::translate(Mat4{1.0f}, Vec3{0, 0.16f, 0.35f}), Color{0.25f, 0.55f, 0.95f, 1}},
         {gen::BevelledBox(Vec3{1.9f, 0.08f, 0.55f}, 0.03f, 1), glm::translate(Mat4{1.0f}, Vec3{0, 0, -0.15f}),
          Color{0.75f, 0.2f, 0.18f, 1}},
         {gen::Cone(0.12f, 0.5f, 12), glm::translate(Mat4{1.0f}, Vec3{0, 0.3f, -0.5f}), Color{0.75f, 0.2f, 0.18f, 1}},
         {gen::Cylinder(0.2f, 0.22f, 16), glm::rotate(glm::translate(Mat4{1.0f}, Vec3{0, 0, -0.78f}), kPi * 0.5f, kRight),
          Color{0.3f, 0.3f, 0.34f, 1}}},
        "Ship");

    // Each row gives name, mesh, texture, tint and emission. The names become object names, and
    // "Sphere" and "Ship" are looked up later, so renaming either would lose the rings or detach
    // the plume. The ship has no texture because its parts were merged with their own colours.
    const std::vector<Item> items{
        {"Sphere", gen::Sphere(0.7f), gen::NoiseTexture(128, 5, Color{0.9f, 0.45f, 0.2f, 1}, Color{1.0f, 0.85f, 0.4f, 1}, 5),
         Color{1}, Color{0.25f, 0.08f, 0.0f, 1}},
        {"Asteroid", gen::Icosphere(rock), gen::NoiseTexture(128, 9, Color{0.32f, 0.28f, 0.26f, 1}, Color{0.6f, 0.55f, 0.5f, 1}, 6),
         Color{1}, Color{0, 0, 0, 1}},
        {"Box", gen::Box(Vec3{1.1f}), gen::PanelTexture(256, 2, steel, seam, 5), Color{1}, Color{0, 0, 0, 1}},
        {"BevelledBox", gen::BevelledBox(Vec3{1.2f, 0.9f, 1.0f}, 0.18f, 3), gen::PanelTexture(256, 8, Color{0.3f, 0.55f, 0.75f, 1}, seam, 4),
         Color{1}, Color{0, 0, 0, 1}},
        {"Cylinder", gen::Cylinder(0.5f, 1.3f, 32),
         gen::StripeTexture(128, 4, {Color{0.95f, 0.75f, 0.1f, 1}, Color{0.1f, 0.1f, 0.12f, 1}}, 4, 45.0f), Color{1},
         Color{0, 0, 0, 1}},
        {"Cone", gen::Cone(0.6f, 1.3f, 32), gen::NoiseTexture(128, 12, Color{0.5f, 0.9f, 0.6f, 1}, Color{0.1f, 0.4f, 0.35f, 1}, 4),
         Color{1}, Color{0, 0, 0, 1}},
        {"Capsule", gen::Capsule(0.4f, 1.5f, 24, 8), gen::StripeTexture(128, 6, {Color{0.9f, 0.9f, 0.95f, 1}, Color{0.8f, 0.15f, 0.2f, 1}}, 3, 0.0f),
         Color{1}, Color{0, 0, 0, 1}},
        {"Torus", gen::Torus(0.6f, 0.2f, 48, 16), gen::PanelTexture(128, 21, Color{0.85f, 0.7f, 0.35f, 1}, seam, 3), Color{1},
         Color{0.0f, 0.0f, 0.0f, 1}},
        {"Ship", ship, nullptr, Color{1}, Color{0, 0, 0, 1}},
    };
    const float ringRadius = 7.2f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starts at the top and goes clockwise as the camera sees it. Nine items are 40 degrees
        // apart: the first at 90 degrees, the second at 50.
        const float a = (90.0f - 360.0f * static_cast<float>(i) / static_cast<float>(items.size())) * kDeg2Rad;
        GameObject& o = scene.CreateObject(items[i].name);
        // The factor 1.45 stretches the circle into an ellipse reaching 10.44 units sideways and
        // 7.2 up and down.
        o.transform().SetPosition(Vec3{std::cos(a) * ringRadius * 1.45f, std::sin(a) * ringRadius, 0.0f});
        // The index varies the starting pose, so neighbours do not turn in step although they
        // share one spin rate: item 2 starts at 65 and 80 degrees.
        o.transform().SetLocalEulerAngles(Vec3{25.0f + 20.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 0.0f});
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = items[i].mesh;
        auto m = LitMaterial(items[i].name, items[i].texture, items[i].tint, Color{0.5f, 0.6f, 0.9f, 0.6f});
        m->SetColor("_EmissionColor", items[i].emission);
        r.SetSharedMaterial(m);
        o.AddComponent<GallerySpin>().degreesPerSecond = Vec3{12.0f, 30.0f, 0.0f};
    }

    // The sphere is a small gas giant: banded rings that hold their tilt while it turns.
    if (GameObject* giant = scene.Find("Sphere")) {
        // A child would be turned by the giant's GallerySpin. A separate object needs only its
        // position, and copying that once is enough because the giant spins without moving.
        GameObject& rings = scene.CreateObject("Rings");
        rings.transform().SetPosition(giant->transform().Position());
        rings.transform().SetLocalEulerAngles(Vec3{-62.0f, 0.0f, 18.0f});
        auto& r = rings.AddComponent<MeshRenderer>();
        // The inner radius of 0.95 leaves a gap around the sphere's 0.7.
        r.mesh = gen::Ring(0.95f, 1.45f, 96);
        auto m = LitMaterial("Rings",
                             gen::StripeTexture(128, 17,
                                                {Color{0.95f, 0.78f, 0.52f, 1}, Color{0.62f, 0.42f, 0.28f, 1},
                                                 Color{0.98f, 0.9f, 0.72f, 1}, Color{0.45f, 0.3f, 0.22f, 1}},
                                                3, 90.0f),
                             Color{1.0f, 1.0f, 1.0f, 0.8f});
        // The ring is flat and tilted, so without this it would vanish when seen from its back.
        m->doubleSided = true;
        r.SetSharedMaterial(m);
    }
}

void AddAsteroidBelt(Scene& scene, int count) {
    GameObject& belt = scene.CreateObject("Belt");
    belt.transform().SetLocalEulerAngles(Vec3{-72.0f, 0.0f, -12.0f});
    // The rocks are children of the belt, so this one component carries them all round its tilted
    // axis and none needs its own Update.
    belt.AddComponent<GallerySpin>().degreesPerSecond = Vec3{0.0f, 4.0f, 0.0f};
    // The rocks are a few pixels across: a displaced icosahedron (20 faces) reads as a
    // rock at that size, and software GL pays for every triangle it sets up.
    std::vector<MeshPtr> shapes;
    // Four seeds give four shapes, which the rocks take in turn: rocks 0, 4 and 8 share the first.
    // The belt needs four meshes and one material however many rocks there are.
    for (int s = 0; s < 4; ++s) {
        gen::IcosphereSettings rock;
        rock.radius = 1.0f;
        rock.subdivisions = 0;
        rock.noiseAmount = 0.3f;
        rock.noiseScale = 1.5f;
        rock.seed = 100 + s;
        rock.flatShaded = true;
        shapes.push_back(gen::Icosphere(rock));
    }
    auto material = LitMaterial("Belt", gen::NoiseTexture(64, 31, Color{0.35f, 0.3f, 0.28f, 1}, Color{0.62f, 0.58f, 0.52f, 1}, 4),
                                Color{1});
    // The fixed seed repeats the same belt. Adding, removing or reordering a Random call in the
    // loop changes the rocks that follow, as they all draw from one sequence.
    Random::InitState(42);
    for (int i = 0; i < count; ++i) {
        GameObject& rock = belt.CreateChild("Rock");
        const float a = Random::Range(0.0f, 2.0f * kPi);
        // The inner edge at 4.4 clears both the planet's radius of 3 and the halo's half-width of
        // about 4.05.
        const float r = Random::Range(4.4f, 5.6f);
        rock.transform().SetLocalPosition(Vec3{std::cos(a) * r, Random::Range(-0.2f, 0.2f), std::sin(a) * r});
        rock.transform().SetLocalRotation(Random::RotationUniform());
        rock.transform().SetLocalScale(Vec3{Random::Range(0.05f, 0.14f)});
        auto& mr = rock.AddComponent<MeshRenderer>();
        mr.mesh = shapes[static_cast<std::size_t>(i) % shapes.size()];
        mr.SetSharedMaterial(material);
    }
}

void AddStars(Scene& scene) {
    // All 900 stars go into one mesh with 3600 vertices and 5400 indices, so a single object and
    // renderer cover the whole sky.
    auto stars = std::make_shared<Mesh>("Stars");
    Random::InitState(1234);
    for (int i = 0; i < 900; ++i) {
        // At z = 60 the stars are 78 units from the camera, behind the rest of the scene and well
        // inside the far plane of 200.
        const Vec3 c{Random::Range(-70.0f, 70.0f), Random::Range(-40.0f, 40.0f), 60.0f};
        const float s = Random::Range(0.05f, 0.16f);
        const float b = Random::Range(0.3f, 1.0f);
        const Color tint = LerpColor(Color{0.7f, 0.8f, 1.0f, 1}, Color{1.0f, 0.9f, 0.75f, 1}, Random::Value()) * b;
        const auto base = static_cast<std::uint32_t>(stars->positions.size());
        for (Vec3 d : {Vec3{-s, -s, 0}, Vec3{s, -s, 0}, Vec3{s, s, 0}, Vec3{-s, s, 0}}) {
            stars->positions.push_back(c + d);
            stars->normals.push_back(kBack);
            // The brightness factor scaled the whole tint, so alpha is put back to 1 and only the
            // colour channels carry the brightness.
            stars->colors.push_back(Color{tint.r, tint.g, tint.b, 1.0f});
            // The sign of each corner's offset picks its texture edge. This works because s is at
            // least 0.05, so an offset is never zero.
            stars->uvs.push_back(Vec2{d.x > 0 ? 1.0f : 0.0f, d.y > 0 ? 1.0f : 0.0f});
        }
        stars->indices.insert(stars->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The arrays were filled directly rather than through a method that could record the change,
    // so it is marked by hand.
    stars->MarkChanged();
    GameObject& o = scene.CreateObject("Stars");
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = stars;
    auto m = std::make_shared<Material>("Stars", ShadingModel::Unlit);
    m->blend = BlendMode::Additive;
    m->doubleSided = true;
    // The round glow texture hides the square outline of each star's quad.
    m->SetMainTexture(gen::RadialGlow(32, 2.5f));
    r.SetSharedMaterial(m);
}

void AddOrbitLineAndTrail(Scene& scene) {
    GameObject& line = scene.CreateObject("Orbit Line");
    auto& lr = line.AddComponent<LineRenderer>();
    const int points = 96;
    // The count is set first so that SetPosition has a place for each index.
    lr.SetPositionCount(points);
    lr.loop = true;
    for (int i = 0; i < points; ++i) {
        // Steps of 3.75 degrees end at 356.25; the loop flag closes the last gap, so the first
        // point is not repeated.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        // An ellipse 4.3 units to each side and about 1.8 up and down, tilted so that its upper
        // half leans away from the camera.
        lr.SetPosition(i, Vec3{std::cos(a) * 4.3f, std::sin(a) * 4.3f * 0.42f, std::sin(a) * 1.5f});
    }
    lr.startWidth = lr.endWidth = 0.035f;
    lr.SetColors(Color{0.4f, 0.85f, 1.0f, 0.8f}, Color{0.4f, 0.85f, 1.0f, 0.8f});
    lr.SetSharedMaterial(GlowMaterial("Orbit", Color{1.0f}, 1.4f));

    GameObject& probe = scene.CreateObject("Probe");
    auto& orbit = probe.AddComponent<GalleryOrbit>();
    orbit.radius = 4.8f;
    orbit.normal = Vec3{0.25f, 0.9f, -0.35f};
    orbit.degreesPerSecond = 55.0f;
    orbit.phase = 200.0f;
    // Puts the probe on its orbit at once. Otherwise it would sit at the origin until its first
    // Update, and the trail could begin with a streak from there.
    orbit.Update();
    auto& body = probe.AddComponent<MeshRenderer>();
    body.mesh = gen::Sphere(0.12f, 16, 8);
    auto bodyMaterial = std::make_shared<Material>("Probe", ShadingModel::Unlit);
    bodyMaterial->SetColor(Color{1.0f, 0.7f, 0.3f, 1});
    // Components above 1 lift the probe well over the bloom threshold of 0.85 that BuildGallery
    // sets.
    bodyMaterial->SetColor("_EmissionColor", Color{3.0f, 1.6f, 0.5f, 1});
    body.SetSharedMaterial(bodyMaterial);
    GameObject& trailObject = probe.CreateChild("Trail");
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    // In 2.2 seconds at 55 degrees per second the probe covers 121 degrees, so the trail spans
    // about a third of the orbit. Width and alpha both reach 0 at its end, which leaves no visible
    // cut.
    trail.time = 2.2f;
    trail.startWidth = 0.3f;
    trail.endWidth = 0.0f;
    trail.minVertexDistance = 0.04f;
    trail.SetColors(Color{1.0f, 0.75f, 0.35f, 1.0f}, Color{1.0f, 0.25f, 0.1f, 0.0f});
    trail.SetSharedMaterial(GlowMaterial("Trail", Color{1.0f}, 1.8f));
}

void AddParticles(Scene& scene) {
    // Engine plume streaming out of the ship.
    GameObject* ship = scene.Find("Ship");
    // Under the ship the plume follows its position and spin. If no ship is found it becomes an
    // object of its own, and the offset below counts from the scene's origin.
    GameObject& plume = ship ? ship->CreateChild("Plume") : scene.CreateObject("Plume");
    plume.transform().SetLocalPosition(Vec3{0, 0, -0.9f});
    // Turns the emitter to face backwards, out of the tail and away from the hull.
    plume.transform().SetLocalRotation(LookRotation(kBack));
    auto& exhaust = plume.AddComponent<ParticleSystem>();
    exhaust.rateOverTime = 1500.0f;
    exhaust.startLifetime = FloatRange{0.5f, 0.9f};
    exhaust.startSpeed = FloatRange{2.0f, 3.5f};
    exhaust.startSize = FloatRange{0.08f, 0.2f};
    exhaust.coneAngle = 10.0f;
    exhaust.shapeRadius = 0.1f;
    // Particles already emitted stay where they are in the world, so the plume bends as the ship
    // turns instead of swinging round rigidly.
    exhaust.simulationSpace = ParticleSystem::SimulationSpace::World;
    exhaust.startColor = Color{0.45f, 0.75f, 1.0f, 1.0f};
    exhaust.colorOverLifetimeEnabled = true;
    exhaust.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{0.5f, 0.3f, 1.0f, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    exhaust.endSizeMultiplier = 0.2f;
    // At 1500 per second and at most 0.9 seconds of life, about 1350 particles are alive, so this
    // limit does not thin the stream. Raise it along with the rate or the lifetime.
    exhaust.maxParticles = 2000;
    exhaust.SetSharedMaterial(GlowMaterial("Plume", Color{1.0f}, 0.55f));

    // Repeating bursts of sparks, as a ship blowing up.
    GameObject& blast = scene.CreateObject("Explosion");
    blast.transform().SetPosition(Vec3{-5.2f, -3.6f, -1.0f});
    auto& sparks = blast.AddComponent<ParticleSystem>();
    sparks.duration = 1.4f;
    // No steady stream: the sparks come from the bursts alone.
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {ParticleBurst{0.0f, 700, 800, 1, 1.0f}, ParticleBurst{0.2f, 200, 225, 2, 0.15f}};
    sparks.shape = ParticleSystem::ShapeType::Sphere;
    sparks.shapeRadius = 0.15f;
    sparks.startLifetime = FloatRange{0.9f, 1.6f};
    sparks.startSpeed = FloatRange{1.5f, 5.5f};
    sparks.startSize = FloatRange{0.06f, 0.14f};
    sparks.damping = 0.8f;
    sparks.gravityModifier = 0.05f;
    sparks.velocityStretch = 0.06f;
    sparks.startColor = Color{1.0f, 0.85f, 0.45f, 1.0f};
    sparks.startColorB = Color{1.0f, 0.35f, 0.1f, 1.0f};
    sparks.randomBetweenColors = true;
    sparks.colorOverLifetimeEnabled = true;
    // Alpha holds at 1 until 60 percent of a spark's life and then fades to 0, while the colour
    // reddens from the start.
    sparks.colorOverLifetime.SetKeys({{Color{1.0f}, 0.0f}, {Color{1.0f, 0.3f, 0.1f, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    sparks.maxParticles = 1400;
    sparks.SetSharedMaterial(GlowMaterial("Sparks", Color{1.0f}, 1.8f));
}

}  // namespace

void BuildGallery(Scene& scene) {

    GameObject& cameraObject = scene.CreateObject(kGalleryCamera);
    // Camera::Main looks for this tag; without it the camera would be chosen only as the first
    // active one.
    cameraObject.tag = "MainCamera";
    // From 18 units away a 60-degree view shows about 10.4 units above and below the centre at z =
    // 0, which leaves room around the generator ring's 7.2.
    cameraObject.transform().SetPosition(Vec3{0.0f, 0.0f, -18.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 200.0f;

    GameObject& sun = scene.CreateObject("Sun");
    // This forward points right, down and into the picture, so light travelling along it falls on
    // the sides that face the camera.
    sun.transform().SetRotation(LookRotation(Vec3{0.55f, -0.35f, 0.75f}));
    auto& light = sun.AddComponent<Light>();
    light.color = Color{1.0f, 0.95f, 0.88f, 1.0f};
    light.intensity = 1.15f;
    light.ambient = Color{0.10f, 0.12f, 0.18f, 1.0f};

    GameObject& effects = scene.CreateObject("Screen Effects");
    auto& volume = effects.AddComponent<PostProcessVolume>();
    volume.bloomIntensity = 0.9f;
    volume.bloomThreshold = 0.85f;
    volume.chromaticAberration = 0.12f;

    AddStars(scene);
    AddPlanet(scene);
    AddGeneratorRing(scene);
    AddAsteroidBelt(scene, 290);
    AddOrbitLineAndTrail(scene);
    AddParticles(scene);
}

void RegisterGallery(App& app) { app.RegisterScene(kGallerySceneIndex, "Gallery", BuildGallery); }

}  // namespace engine

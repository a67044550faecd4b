/*
 * Creates the scenery as scene objects: camera rig, sun, screen effects, stars, and a planet with
 * clouds and halo. The builders work independently on the scene they are given, except that
 * BuildHomePlanet calls BuildAtmosphere itself. The planet's surface is generated on a worker
 * thread: its renderer is returned without a mesh, and SurfaceBake fills in mesh and material on
 * the main side once the result is ready. Spin then keeps planet and clouds turning at rates of
 * their own.
 */
#include "game/scene/space_backdrop.hpp"

#include <chrono>
#include <cstdint>
#include <future>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/gen/planet_gen.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/shell/atmosphere_man.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/menu_focus_blur.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

// Turns the planet and its clouds slowly about their own axes.
class Spin : public engine::Component {
public:
    // At −4 degrees a second a full turn takes 90 seconds. Scaling by the frame's time keeps that
    // rate the same at any frame rate.
    engine::Vec3 degreesPerSecond{0.0f, -4.0f, 0.0f};
    void Update() override { transform().Rotate(degreesPerSecond * engine::Time::deltaTime); }
};

// A small generator of its own, so decorating the sky never moves the game's shared one.
class StarDice {
public:
    // The + 1 gives seed 0 a state of 1. A state of zero would stay zero through the shifts below,
    // and every draw would then be 0.
    explicit StarDice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    // A xorshift step, then the low 24 bits scaled to 0..1 with both ends possible. A float holds
    // any 24-bit integer exactly, so the conversion loses nothing.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint32_t state_;
};

// Shared by the planet and its clouds; a black rim, as the clouds pass, is how a caller asks for
// no edge light.
engine::MaterialPtr LitMaterial(const std::string& name, engine::TexturePtr texture,
                                engine::Color tint, engine::Color rim) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetMainTexture(std::move(texture));
    m->SetColor(tint);
    m->SetColor("_RimColor", rim);
    return m;
}

}  // namespace

engine::Camera& BuildCameraRig(engine::Scene& scene) {
    // The rig is a pivot at the planet's centre that looks out at the camera; the holder
    // sits out along it and turns back to face the planet. In the main scene the camera
    // manager moves it to the home view fitted to the screen.
    engine::GameObject& rig = scene.CreateObject("CamRig");
    // The rig is turned before the holder is placed, because turning it afterwards would swing the
    // holder round with it.
    rig.transform().SetRotation(engine::LookRotation(engine::Vec3{0.0f, 0.0f, -1.0f}));
    engine::GameObject& hold = rig.CreateChild("CamHold");
    hold.transform().SetPosition({0.0f, 0.0f, -CamMan::kPlayDepth});
    hold.transform().SetRotation(engine::kIdentity);
    // The shake has a node of its own between holder and camera, so an offset applied here reaches
    // the camera without disturbing the holder's pose.
    engine::GameObject& shake = hold.CreateChild("CamShake");
    shake.AddComponent<CamShake>();
    engine::GameObject& cameraObject = shake.CreateChild("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    // The stars lie at z 55 to 70, which is 73 to 88 in front of a camera at z −18, well inside
    // this far plane.
    camera.farClipPlane = 200.0f;
    return camera;
}

void BuildSun(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = engine::Color{1.0f, 0.94f, 0.86f, 1.0f};
    light.intensity = 1.2f;
    light.ambient = engine::Color{0.08f, 0.1f, 0.16f, 1.0f};
}

void BuildScreenEffects(engine::Scene& scene) {
    engine::GameObject& effects = scene.CreateObject("Screen Effects");
    auto& volume = effects.AddComponent<engine::PostProcessVolume>();
    volume.bloomIntensity = 0.9f;
    volume.bloomThreshold = 0.85f;
    volume.chromaticAberration = 0.08f;
    volume.focusDistance = 18.0f;
    effects.AddComponent<PostPosMan>();
    effects.AddComponent<MenuFocusBlur>().menuFocus = UIMan::menuFocus;
}

// Puts 1100 quads into one mesh (4400 vertices, 6600 indices), so the whole sky is a single
// renderer. The same seed gives the same sky, as long as the dice are drawn in the same order: one
// more draw inside the loop changes the stars that follow.
void BuildStarfield(engine::Scene& scene, unsigned seed) {
    auto stars = std::make_shared<engine::Mesh>("Stars");
    StarDice dice(seed);
    for (int i = 0; i < 1100; ++i) {
        const engine::Vec3 c{dice.Range(-80.0f, 80.0f), dice.Range(-46.0f, 46.0f),
                             dice.Range(55.0f, 70.0f)};
        // Half the quad's side, so a star is 0.1 to 0.34 across.
        const float s = dice.Range(0.05f, 0.17f);
        const float b = dice.Range(0.25f, 1.0f);
        // A random mix of bluish and warm white, dimmed by b. Only the red, green and blue are
        // kept for the vertices, whose alpha is set to 1.
        const engine::Color tint =
            engine::LerpColor(engine::Color{0.65f, 0.78f, 1.0f, 1},
                              engine::Color{1.0f, 0.88f, 0.72f, 1}, dice.Next()) *
            b;
        // Read before the four corners are added, so it is the index of the first one. The second
        // star has base 4 and the triangles 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(stars->positions.size());
        for (engine::Vec3 d : {engine::Vec3{-s, -s, 0}, engine::Vec3{s, -s, 0},
                               engine::Vec3{s, s, 0}, engine::Vec3{-s, s, 0}}) {
            stars->positions.push_back(c + d);
            stars->normals.push_back(engine::kBack);
            stars->colors.push_back(engine::Color{tint.r, tint.g, tint.b, 1.0f});
            stars->uvs.push_back(engine::Vec2{d.x > 0 ? 1.0f : 0.0f, d.y > 0 ? 1.0f : 0.0f});
        }
        stars->indices.insert(stars->indices.end(),
                              {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    stars->MarkChanged();
    engine::GameObject& o = scene.CreateObject("Stars");
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = stars;
    auto m = std::make_shared<engine::Material>("Stars", engine::ShadingModel::Unlit);
    // Added to what is behind, a glow's dark edge changes nothing, so the square outline of a quad
    // does not show.
    m->blend = engine::BlendMode::Additive;
    m->doubleSided = true;
    m->SetMainTexture(engine::gen::RadialGlow(32, 2.5f));
    r.SetSharedMaterial(m);
}

engine::GameObject& BuildAtmosphere(engine::Scene& scene) {
    engine::GameObject& atmosphere = scene.CreateObject("Atmosphere");
    auto& halo = atmosphere.AddComponent<engine::SpriteRenderer>();
    // The planet's edge as a fraction of the halo's half width. Dividing by it below sizes the
    // sprite so the two edges meet: for a radius of 1 the sprite is 2.70 across, and 0.74 of its
    // half width, 1.35, is 1 again.
    constexpr float limb = 0.74f;
    halo.sprite = engine::gen::AtmosphereHalo(256, limb);
    halo.faceCamera = true;
    halo.size = engine::Vec2{kHomePlanetRadius * 2.0f / limb};
    halo.color = engine::Color{0.35f, 0.62f, 1.0f, 0.55f};
    auto glow = std::make_shared<engine::Material>("Atmosphere", engine::ShadingModel::Unlit);
    glow->blend = engine::BlendMode::Additive;
    glow->doubleSided = true;
    glow->SetFloat("_Intensity", 1.3f);
    halo.SetSharedMaterial(glow);
    halo.sortingOrder = 10;
    AttachAtmosphere(atmosphere);
    return atmosphere;
}

namespace {

// Bakes the start screen's planet on a worker while the first frames are drawn: the start
// screen opens on a second of black, longer than the bake, so the window shows at once
// and the planet is dressed before it can be seen.
class SurfaceBake : public engine::Component {
public:
    // Comes from std::async, whose future waits in its destructor: destroying this component
    // during a bake blocks until the worker has finished.
    std::future<engine::gen::MappedPlanet> pending;
    engine::Color rim;

    void Update() override {
        using namespace std::chrono_literals;
        // A wait of zero seconds only polls, so a frame is never held up by the bake. The valid()
        // test comes first because waiting on an empty future is not allowed.
        if (!pending.valid() || pending.wait_for(0s) != std::future_status::ready) return;
        // get() empties the future and rethrows here anything the worker threw.
        const engine::gen::MappedPlanet mapped = pending.get();
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
            renderer->mesh = mapped.mesh;
            renderer->SetSharedMaterial(
                LitMaterial("Planet", mapped.surface, engine::Color{1.0f}, rim));
        }
        // The work is done once, so the component stops its own updates.
        SetEnabled(false);
    }
};

}  // namespace

HomePlanet BuildHomePlanet(engine::Scene& scene) {
    // A temperate world: deep oceans, pale shores, green and ochre land, snowy peaks.
    engine::Gradient terrain;
    // Sea level is 0.45, between the last ocean key at 0.43 and the sand at 0.47. Move these keys
    // together with seaLevel, or the beaches leave the waterline.
    terrain.SetKeys({{engine::Color{0.02f, 0.10f, 0.30f, 1}, 0.0f},
                     {engine::Color{0.05f, 0.27f, 0.55f, 1}, 0.43f},
                     {engine::Color{0.80f, 0.74f, 0.52f, 1}, 0.47f},
                     {engine::Color{0.26f, 0.50f, 0.22f, 1}, 0.53f},
                     {engine::Color{0.44f, 0.42f, 0.22f, 1}, 0.66f},
                     {engine::Color{0.40f, 0.34f, 0.30f, 1}, 0.80f},
                     {engine::Color{0.95f, 0.96f, 1.00f, 1}, 0.92f}},
                    {{1.0f, 0.0f}});
    engine::gen::IcosphereSettings settings;
    settings.radius = kHomePlanetRadius;
    settings.subdivisions = 4;
    settings.noiseAmount = 0.045f;
    settings.noiseScale = 1.7f;
    settings.octaves = 5;
    settings.seed = 21;
    settings.heightColors = &terrain;
    settings.seaLevel = 0.45f;

    engine::GameObject& planet = scene.CreateObject("Planet");
    planet.transform().SetLocalEulerAngles(engine::Vec3{-18.0f, 0.0f, 12.0f});
    auto& renderer = planet.AddComponent<engine::MeshRenderer>();
    auto& bake = planet.AddComponent<SurfaceBake>();
    bake.rim = engine::Color{0.32f, 0.62f, 1.0f, 1.0f};
    // The worker keeps its own copy of the colours the settings point at.
    bake.pending = std::async(std::launch::async, [settings, terrain]() mutable {
        // The copied pointer still refers to the caller's local gradient, which is gone once
        // BuildHomePlanet returns. It is set here in the body, not before the call, because
        // std::async stores its own copy of the lambda and only there is the address of the
        // captured gradient final. Changing the captured settings is what needs the mutable.
        settings.heightColors = &terrain;
        return engine::gen::MapPlanet(settings, 1024);
    });
    planet.AddComponent<Spin>();

    engine::GameObject& clouds = planet.CreateChild("Clouds");
    auto& cr = clouds.AddComponent<engine::MeshRenderer>();
    // A shell 3.5% larger than the planet's base radius, to keep the clouds above the ground.
    cr.mesh = engine::gen::Sphere(kHomePlanetRadius * 1.035f, 64, 32);
    auto cloudMaterial =
        LitMaterial("Clouds",
                    engine::gen::NoiseTexture(256, 17, engine::Color{1, 1, 1, 0},
                                              engine::Color{1, 1, 1, 1}, 6, 6),
                    engine::Color{1.0f, 1.0f, 1.0f, 0.5f}, engine::Color{0, 0, 0, 1});
    cloudMaterial->mainTextureScaleOffset = engine::Vec4{2.0f, 1.0f, 0.0f, 0.0f};
    cr.SetSharedMaterial(cloudMaterial);
    // The clouds are a child of the planet and inherit its turn of −4, so in the scene they move
    // at −4 + 2.5 = −1.5 degrees a second and drift slowly over the land.
    clouds.AddComponent<Spin>().degreesPerSecond = engine::Vec3{0.0f, 2.5f, 0.0f};

    // An object of the scene rather than a child of the planet, so the halo takes on neither its
    // tilt nor its spin.
    engine::GameObject& atmosphere = BuildAtmosphere(scene);
    return {planet, atmosphere, renderer};
}

}  // namespace game

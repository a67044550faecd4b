// The showcase scene (--showcase): one structure of every kind on a ring that the camera
// looks down on, each spinning with its name above it, for presentation pictures. L (or
// the "Level +50" button) raises every level by fifty, M (or "Next material") steps the
// hulls through the upgrade tiers.
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/world_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/scene/scenes.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/marketing_script.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;
using engine::Vec3;

// The keys of the showcase's two steps.
class ShowcaseKeys : public engine::Component {
public:
    engine::Ref<MarketingScript> tool;
    void Update() override {
        if (!tool) return;
        if (engine::Input::GetKeyDown(engine::KeyCode::L)) tool->UpgradeLevel();
        if (engine::Input::GetKeyDown(engine::KeyCode::M)) tool->UpgradeMat();
    }
};

// Turns a label to the camera, so the names behind the ring read as well as those in front.
class FaceCamera : public engine::Component {
public:
    void LateUpdate() override {
        if (const engine::Camera* cam = engine::Camera::Main())
            transform().SetRotation(cam->transform().Rotation());
    }
};

engine::Prefab Label() {
    return {"Label", [](engine::GameObject& o) {
                o.AddComponent<FaceCamera>();
                auto& text = o.AddComponent<engine::WorldText>();
                text.characterSize = 0.17f;
                text.bold = true;
                text.color = engine::UiTheme::Default().text;
            }};
}

void Buttons(engine::Scene& scene, MarketingScript& tool) {
    UiFactory::CreateEventSystem(scene);
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "ShowcaseCanvas", 0);
    const engine::Ref<MarketingScript> owner = &tool;
    struct Step {
        const char* name;
        const char* label;
        void (MarketingScript::*step)();
        float x;
    };
    for (const Step s :
         {Step{"BtnLevel", "Level +50  (L)", &MarketingScript::UpgradeLevel, -130.0f},
          Step{"BtnMaterial", "Next material  (M)", &MarketingScript::UpgradeMat, 130.0f}}) {
        engine::Button& b = UiFactory::CreateButton(canvas.gameObject(), s.name, s.label,
                                                    engine::ButtonStyle::Secondary);
        UiFactory::Place(b.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{s.x, 24.0f},
                         Vec2{240.0f, 46.0f});
        b.onClick.Subscribe([owner, step = s.step] {
            if (owner) (owner.Get()->*step)();
        });
    }
}

}  // namespace

void BuildShowcaseScene(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    cameraObject.transform().SetPosition(Vec3{0.0f, 2.6f, -5.6f});
    cameraObject.transform().SetRotation(
        engine::LookRotation(Vec3{0.0f, 0.25f, 0.0f} - Vec3{0.0f, 2.6f, -5.6f}));
    BuildSun(scene);
    BuildScreenEffects(scene);
    BuildStarfield(scene, 5);

    // The slots' base plates come from the planet's manager; no planet is loaded.
    auto& planet = scene.CreateObject("Planet").AddComponent<PlanetMan>();
    planet.structureBase = planet_templates::StructureBase();

    engine::GameObject& ring = scene.CreateObject("Showcase");
    const std::vector<engine::Prefab> kinds = structure_templates::All();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::GameObject& slot = ring.CreateChild("Slot" + std::to_string(i));
        scene.Instantiate(kinds[i], &slot.transform());
    }
    auto& tool = ring.AddComponent<MarketingScript>();
    tool.planetMan = &planet;
    tool.textMeshPrefab = Label();
    tool.nameParent = &scene.CreateObject("Labels");
    tool.upgradeMats = fleet_templates::HullTextures();
    ring.AddComponent<ShowcaseKeys>().tool = &tool;
    Buttons(scene, tool);
}

}  // namespace game

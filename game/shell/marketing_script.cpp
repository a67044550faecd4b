/*
 * Start spreads the object's direct children in a circle and fills `structures`, the list that
 * UpgradeLevel walks later. UpgradeMat does not use that list: it reaches every renderer it finds
 * under this object and skips those tagged as effects. The children should start at one point and
 * facing one way, because each is turned and moved from where it already stands.
 */
#include "game/shell/marketing_script.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/world_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

void MarketingScript::Start() {
    PlanetMan* planet = planetMan.Get();
    std::vector<engine::Transform*> children;
    // Copied first, so that adding components and labels in the loop below cannot disturb the list
    // being walked.
    for (engine::Transform* c : transform().Children()) children.push_back(c);
    const float n = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Transform& child = *children[i];
        auto* structure = child.gameObject().GetComponentInChildren<Structure>();
        // A skipped child still counts in n, so its place in the ring stays empty.
        if (!structure || !planet) continue;
        structures.emplace_back(structure);
        structure->Init(0, 0, *planet);
        // The turn has to come before the move, because Forward() then points along the child's
        // own spoke. With four children the spokes lie at 0, 90, 180 and 270 degrees.
        child.Rotate(engine::Vec3{0.0f, 360.0f / n * static_cast<float>(i), 0.0f});
        child.Translate(child.Forward() * ringRadius, engine::Space::World);
        auto& spin = child.gameObject().AddComponent<ConstantRotate>();
        spin.m_update = engine::Vec3{0.0f, spinSpeed, 0.0f};
        if (!textMeshPrefab) continue;
        // The position doubles as the outward direction, which holds while the ring is centred on
        // the world's origin.
        const engine::Vec3 out = child.Position();
        // Facing out of the ring, so it reads from a camera outside it.
        engine::GameObject& label =
            scene().Instantiate(textMeshPrefab, out + engine::Vec3{0.0f, labelHeight, 0.0f},
                                engine::LookRotation(-out, engine::kUp),
                                nameParent ? &nameParent->transform() : nullptr);
        if (auto* text = label.GetComponent<engine::WorldText>())
            text->text = structure->gameObject().name;
    }
}

void MarketingScript::UpgradeLevel() {
    // Structures that no longer exist are passed over; the others go from 0 to 50 to 100 and so
    // on.
    for (const engine::Ref<Structure>& s : structures)
        if (Structure* structure = s.Get()) structure->SetLevel(structure->Level() + levelStep);
}

void MarketingScript::UpgradeMat() {
    // An empty list would make the modulo below divide by zero.
    if (upgradeMats.empty()) return;
    // The index moves before it is used, so from its initial 0 the first call applies entry 1;
    // with three textures the order is 1, 2, 0.
    matIndex = (matIndex + 1) % static_cast<int>(upgradeMats.size());
    const engine::TexturePtr& texture = upgradeMats[static_cast<std::size_t>(matIndex)];
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetMainTexture(texture);
}

}  // namespace game

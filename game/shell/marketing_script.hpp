#pragma once
// MarketingScript: the showcase of the structures for presentation pictures. Each direct
// child holds one structure; at the first frame the children are spread round a ring, each
// structure set up at level 0 and left spinning, with its name on a label above it. The
// levels go up by fifty at a time and the hull material steps through the upgrade tiers.
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlanetMan;
class Structure;

class MarketingScript : public engine::Component {
public:
    static constexpr float ringRadius = 1.5f;
    static constexpr float labelHeight = 0.7f;
    static constexpr float spinSpeed = 30.0f;  // degrees a second about the vertical
    static constexpr int levelStep = 50;

    std::vector<engine::Ref<Structure>> structures;
    int matIndex = 0;
    // A label with a WorldText, made once per structure under `nameParent`.
    engine::Prefab textMeshPrefab;
    engine::Ref<engine::GameObject> nameParent;
    engine::Ref<PlanetMan> planetMan;
    // The hull textures of the upgrade tiers, in order.
    std::vector<engine::TexturePtr> upgradeMats;

    void UpgradeLevel();
    // The next tier's hull, back to the first after the last.
    void UpgradeMat();

    void Start() override;
};

}  // namespace game

#pragma once
// One upgrade button of the former's tree. It belongs to a structure kind, may need other
// upgrades bought first, and once bought gives the structure of its kind the look of its
// tier and the tier's damage multiplier, now if the structure stands and otherwise the
// moment it is built. A locked upgrade shows its kind's picture in black; locked and
// bought ones take no pointer hits, so only an upgrade on offer can be chosen.
//
// Children: "Thumbnail" (the kind's picture), "AnchorTop" and "AnchorBottom" (where the
// tree's lines from its prerequisites end and to its dependents start).
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class StructureUpgradeMan;

class StructureUpgrade : public engine::Component {
public:
    std::string upgradeName;
    std::string upgradeDecription;
    int structureIndex = 0;  // the kind it improves
    int upgradeIndex = 0;    // the tier: the structure's material index and its bonus's index
    int costIndex = 0;       // exponent of the price
    std::vector<engine::Ref<StructureUpgrade>> precedingUpgrades;
    engine::Ref<engine::GameObject> upgradeBonusText;  // shown while on offer
    engine::Ref<engine::GameObject> imageBought;       // shown once bought
    engine::Ref<engine::GameObject> selectionMark;     // shown while the detail shows it
    engine::Ref<StructureUpgradeMan> structureUpgradeMan;

    // The manager set in the scene, or the one on the parent object.
    StructureUpgradeMan* StructureUpgradeManager() const;
    engine::Image* Thumbnail() const;
    engine::RectTransform* AnchorTop() const;
    engine::RectTransform* AnchorBottom() const;

    // 280 × 7.2^costIndex × the Ark's structure-upgrade price factor.
    MegaInt Cost() const;

    bool Locked() const { return locked; }
    void SetLocked(bool v);
    bool Bought() const { return bought; }
    void SetBought(bool v);

    // Locked while a prerequisite is not bought or its kind is not built on this planet;
    // a bought upgrade stays as it is.
    void CheckLocked();
    // The button's click: the manager shows this upgrade and the button takes the focus.
    void SetSelection();
    // Bought: the structure of its kind, if built, takes the tier's look and multiplier.
    void Unlock();

private:
    bool bought = false;
    bool locked = false;

    void SetTakesPointer(bool on) const;
};

}  // namespace game

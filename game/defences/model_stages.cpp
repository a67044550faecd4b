/*
 * Prepares a structure's model for its levels and its pedestal; LeaveOnBase must come before
 * RaiseAlongUp, since a pedestal that is still a child would be lifted too.
 */
#include "game/defences/model_stages.hpp"

#include "engine/scene/game_object.hpp"
#include "game/defences/structure.hpp"

namespace game {

void FindModelStages(Structure& s, std::string_view entry1, std::string_view entry3) {
    s.modelLevels.assign(4, {});
    s.modelLevels[1] = s.gameObject().Find(entry1);
    s.modelLevels[3] = s.gameObject().Find(entry3);
}

void RaiseAlongUp(Structure& s, float height) {
    engine::Transform& t = s.transform();
    t.SetPosition(t.Position() + t.Up() * height);
}

void LeaveOnBase(Structure& s, std::string_view name) {
    engine::GameObject* part = s.gameObject().FindChild(name);
    engine::GameObject* base = s.structureBase.Get();
    // Does nothing if either is missing, so structureBase has to be set beforehand.
    if (part && base) part->transform().SetParent(&base->transform(), true);
}

}  // namespace game

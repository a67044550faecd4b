#pragma once
// UprightPart: keeps a part of a turning structure standing the way its base plate stands,
// such as the mast under a turret head that turns and tilts towards its targets. The part
// hangs from the structure's origin, so only its rotation needs holding; it is set after
// the structure has turned in the frame.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class Structure;

class UprightPart : public engine::Component {
public:
    engine::Ref<Structure> owner;

    void LateUpdate() override;
};

}  // namespace game

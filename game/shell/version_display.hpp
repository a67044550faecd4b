#pragma once
// The version label: the game's name and the version the program was built as.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

class VersionDisplay : public engine::Component {
public:
    std::string gameName = "Halcyra";
    engine::Ref<engine::Text> text;

    void Start() override;
};

}  // namespace game

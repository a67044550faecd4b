#pragma once
// Who speaks in the dialogue box: each speaker's shown name, colour and portrait. The
// portraits are painted here at start-up, pixel by pixel from soft shapes, so every speaker
// has a face of its own without any image files.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "game/progression/speech_catalogue.hpp"

namespace game {

inline constexpr std::size_t kSpeakerCount = 7;

struct SpeakerLook {
    std::string_view name;  // as the box shows it
    engine::Color accent;   // the name, the portrait's frame
};

// The look of a speaker; one outside the list looks like System.
const SpeakerLook& LookOf(Speaker speaker);

// A square portrait `size` pixels wide, round, with a transparent outside.
engine::TexturePtr PaintPortrait(Speaker speaker, int size = 160);

}  // namespace game

#pragma once
// An achievement's badge, drawn from interface shapes: a dark disc rimmed in the
// achievement's colour and its emblem inside (the structure's shop picture, a ringed
// planet, a coin with a mark per tier, a roll of tape, a flight of three ships, or a
// symbol). It fills its parent's rectangle; the disc (returned) carries the glow.
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct AchievementIcon;

// `index` picks the structure picture of the "structure" emblem (kinds 0–7).
engine::Image& BuildAchievementBadge(engine::GameObject& parent, const std::string& name,
                                     const AchievementIcon& icon, int index);

}  // namespace game

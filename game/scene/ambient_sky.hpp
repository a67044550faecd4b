#pragma once
// The sky's slow life behind the play field: a few rocks and shards drifting, tumbling and
// glinting out toward the edges of the view, and now and then a shooting star across the
// far stars. All of it draws from the ambient random stream, so it never changes how a game
// plays.
namespace engine {
class Scene;
struct Prefab;
}  // namespace engine

namespace game {

// "Stars/Debris" (the camera manager scales "Stars" with the home view, so the rocks keep
// their place in the sky at any screen shape).
void BuildDriftingDebris(engine::Scene& scene);
// The shooting star's template: its streak and its glowing head, both of which stop
// together when its life runs out.
engine::Prefab ShootingStarTemplate();
// "ShootingStars": the spawner, its stars in flight below it.
void BuildShootingStars(engine::Scene& scene);

}  // namespace game

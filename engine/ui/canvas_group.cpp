/*
 * Folds the settings of the enabled groups on an object and its ancestors into one value: a
 * product for alpha, a logical and for the two switches. Each query walks the parent chain anew
 * and caches nothing, so a changed setting shows in the next query.
 */
#include "engine/ui/canvas_group.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from the object upwards, honouring
// ignoreParentGroups.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            visit(*g);
            // Ends the walk only after this object's remaining groups are visited: two groups on
            // one object both count even when the first ignores its parents.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    // A NaN kept here would spread through the product to everything below the group. Infinity
    // also ends at 0, not at 1.
    if (!std::isfinite(a)) {
        Log::Warning("canvas group alpha ", a, " on '", gameObject().name, "' set to 0");
        a = 0.0f;
    }
    alpha_ = Clamp01(a);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts_; });
    return on;
}

}  // namespace engine

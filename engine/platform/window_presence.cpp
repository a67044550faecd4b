/*
 * Keeps two flags from window events and reports only changes of both together: Hidden gives
 * false, a following FocusLost gives nothing, and of Shown and FocusGained only the later gives
 * true.
 */
#include "engine/platform/window_presence.hpp"

namespace engine {

std::optional<bool> WindowPresence::Apply(WindowChange change) {
    const bool before = Foreground();
    switch (change) {
        case WindowChange::Hidden:
            visible_ = false;
            break;
        case WindowChange::Shown:
            visible_ = true;
            break;
        case WindowChange::FocusLost:
            focused_ = false;
            break;
        case WindowChange::FocusGained:
            focused_ = true;
            break;
    }
    if (Foreground() == before) return std::nullopt;
    return Foreground();
}

}  // namespace engine

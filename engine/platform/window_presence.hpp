#pragma once
// Whether the window can be seen and whether it has the focus, from the platform's window
// events. The game is in the foreground only while both hold. A minimise usually takes the
// focus as well, and the two events come in either order; the foreground changes once for
// the pair, so the game pauses once and pays for the time away once on its return.
#include <optional>

namespace engine {

enum class WindowChange { Hidden, Shown, FocusLost, FocusGained };

class WindowPresence {
public:
    // The new foreground state when `change` changed it.
    std::optional<bool> Apply(WindowChange change);

    bool Visible() const { return visible_; }
    bool Focused() const { return focused_; }
    bool Foreground() const { return visible_ && focused_; }

private:
    // A window opens shown and, as far as the game knows, with the focus: a platform that
    // never reports the focus leaves the game running.
    bool visible_ = true;
    bool focused_ = true;
};

}  // namespace engine

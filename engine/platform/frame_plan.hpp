#pragma once
// How the window keeps to a frame-rate cap: by waiting for the display's refresh (vsync),
// by sleeping to the cap's rate (FramePacer), or both.
// - No cap: vsync alone, at the display's own rate.
// - A cap at or above the display's rate: vsync alone already stays under it.
// - A cap that divides the display's rate (30 on 60 Hz, 60 on 120 Hz): vsync keeps the
//   picture free of tearing and the sleep makes each frame wait out whole refreshes.
// - Any other cap, or a display of unknown rate: vsync off and the sleep alone. With vsync
//   on, every frame would be rounded up to whole refreshes: a cap of 60 on a 144 Hz display
//   would run at 48 frames a second.
namespace engine {

struct FramePlan {
    bool vsync = true;
    int sleepRate = 0;  // frames a second to sleep to; 0 for none

    friend bool operator==(const FramePlan&, const FramePlan&) = default;
};

// `cap` in frames a second (0 for none); `displayHz` the display's refresh rate, 0 when it
// is not known (or cannot be synchronised to).
FramePlan PlanFrames(int cap, int displayHz);

}  // namespace engine

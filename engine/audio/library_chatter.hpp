#pragma once
// The libraries under OpenAL print their device probing straight to the terminal (ALSA's
// "cannot find card '0'", OpenAL Soft's "(EE) Could not open playback device"), which a
// player starting the game on a machine without sound would read as a fault. This points
// ALSA's error handler at our log and, unless the run is verbose, quietens OpenAL Soft's
// own log through its documented setting. The game's single line about the missing device
// is what the player sees.
namespace engine {

// Before the first sound device is opened; later calls do nothing.
void QuietSoundLibraries();

}  // namespace engine

#pragma once
// Renders a Song to a stereo loop. The loop is rendered circularly: notes, echoes and the
// reverb tail that run past the end continue at the start, so played on repeat the track
// has no seam.
#include <stop_token>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth/song.hpp"

namespace engine::synth {

int SongBars(const Song& song);
// Seconds of one pass through the arrangement.
double SongLength(const Song& song);

// Interleaved stereo, one loop long; empty when `stop` was requested midway.
std::vector<float> RenderSong(const Song& song, int sampleRate = kSampleRate, std::stop_token stop = {});
// Null when stopped.
ClipPtr RenderSongClip(const Song& song, int sampleRate = kSampleRate, std::stop_token stop = {});

}  // namespace engine::synth

/*
 * Plays voices on OpenAL sources, which a voice holds from Play until it ends or is stopped;
 * released sources go to a shared pool. A clip held in memory is uploaded once and its buffer
 * shared by the voices playing it, while a streamed clip gets a short queue of buffers of its own.
 * When no source or buffer can be had, the voice runs on a clock instead, so position and playing
 * state still advance. Update has to run regularly: it refills the streams, takes sources back
 * from finished voices and drops unneeded buffers.
 */
#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/library_chatter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// OpenAL Soft offers 256 channels by default; leave some for other programs' mixers.
constexpr std::size_t kMaxSources = 224;
// Device copies of clips this big (music) are dropped while no voice plays them, so the
// soundtrack is not held twice in memory; uploading one again on a track change is cheap.
constexpr std::size_t kIdleBufferBytes = 4u << 20;
// A streamed voice keeps this many buffers of this many frames queued: about 1.5 s at
// 44.1 kHz, so a slow frame or two never lets the music run dry.
constexpr std::size_t kStreamBuffers = 4;
constexpr std::size_t kStreamFrames = 16384;

double Now() {
    return Time::unscaledTime;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const std::string& deviceName,
                                                   std::string& error) {
    // Has to precede alcOpenDevice, because opening the device is what sets off the libraries'
    // messages.
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        error = deviceName.empty() ? "no default sound device"
                                   : "no sound device named '" + deviceName + "'";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // No backend object exists yet to clean up, so each failure here must undo the earlier steps
    // itself, the context before the device.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        error = "the sound device refused a context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return std::unique_ptr<OpenAlBackend>(
        new OpenAlBackend(device, context, name ? name : "default"));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string deviceName)
    : device_(device), context_(context), deviceName_(std::move(deviceName)) {
    // Remembered because Lost may query the connection only where this extension exists.
    canDetectLoss_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
}

OpenAlBackend::~OpenAlBackend() {
    // The order matters. Releasing moves each voice's source into the pool, the next loop deletes
    // the pool, and only then are the buffers free of sources and deletable. These calls need the
    // context, so it goes after them and the device last.
    for (auto& [id, v] : voices_) ReleaseSource(v);
    for (unsigned s : freeSources_) alDeleteSources(1, &s);
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId OpenAlBackend::CreateVoice() {
    const VoiceId id = next_++;
    voices_.emplace(id, Voice{});
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    // Released before the erase, otherwise the source number would be lost with the voice and
    // never return to the pool.
    if (auto* v = Find(voice)) ReleaseSource(*v);
    voices_.erase(voice);
}

// Returns 0 when there is no source to give, which Play takes as the cue to play virtually.
// Sources go back to the pool rather than being deleted, so sourcesMade_ counts those in use and
// those idle together.
unsigned OpenAlBackend::AcquireSource() {
    if (!freeSources_.empty()) {
        const unsigned s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    if (sourcesMade_ >= kMaxSources) return 0;
    // Clears any older error, so the check below speaks for alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR || s == 0) {
        // Logged once; later failures return 0 quietly.
        if (!sourcesExhausted_)
            Log::Warning(
                "audio: the sound device has no more channels; extra sounds play silently");
        sourcesExhausted_ = true;
        return 0;
    }
    ++sourcesMade_;
    return s;
}

// Returns at once for a voice without a source, so callers need not check. It leaves virtualPlay
// and the clock alone; Stop resets those.
void OpenAlBackend::ReleaseSource(Voice& v) {
    if (v.source == 0) return;
    alSourceStop(v.source);
    // Detaches the buffer or empties the queue. OpenAL refuses to delete a buffer still attached
    // to a source, so this must come before the deletion below and before Update drops a shared
    // buffer.
    alSourcei(v.source, AL_BUFFER, 0);
    freeSources_.push_back(v.source);
    v.source = 0;
    if (!v.streamBuffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(v.streamBuffers.size()), v.streamBuffers.data());
    v.streamBuffers.clear();
    v.queued.clear();
}

// Fills the queue from `frame` on but does not start the source; the caller does. Returns false
// when nothing could be queued. A clip of 20000 frames that does not loop fills one buffer with
// 16384 frames and a second with 3616, and the other two stay unused. A seek calls this again and
// reuses the buffers already made.
bool OpenAlBackend::StartStream(Voice& v, std::size_t frame) {
    if (v.streamBuffers.empty()) {
        alGetError();
        std::vector<unsigned> made(kStreamBuffers, 0);
        alGenBuffers(static_cast<ALsizei>(made.size()), made.data());
        if (alGetError() != AL_NO_ERROR) return false;
        v.streamBuffers = std::move(made);
    }
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);  // empties the queue of a stopped channel
    v.queued.clear();
    v.nextFrame = frame;
    for (unsigned b : v.streamBuffers)
        if (!QueueStreamBuffer(v, b)) break;
    return !v.queued.empty();
}

// A looping voice has no end; otherwise there is more until nextFrame reaches the clip's length.
bool OpenAlBackend::StreamHasMore(const Voice& v) const {
    return v.loop || v.nextFrame < v.clip->Frames();
}

// Fills one buffer from nextFrame and advances it. A buffer never spans the loop point: the one
// reaching the end is just shorter, and the next call starts again at frame 0.
bool OpenAlBackend::QueueStreamBuffer(Voice& v, unsigned buffer) {
    const ClipPtr& clip = v.clip;
    if (v.nextFrame >= clip->Frames()) {
        if (!v.loop) return false;
        v.nextFrame = 0;
    }
    const auto channels = static_cast<std::size_t>(clip->Channels());
    // Shared by the streamed voices, which works because alBufferData copies the samples before it
    // returns.
    scratch_.resize(kStreamFrames * channels);
    const std::size_t got = clip->ReadFrames(v.nextFrame, scratch_);
    if (got == 0) {  // the file failed under us: the track ends here
        // Moves to the end so that StreamHasMore reports a voice that does not loop as finished.
        v.nextFrame = clip->Frames();
        return false;
    }
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                 static_cast<ALsizei>(got * channels * sizeof(std::int16_t)), clip->SampleRate());
    alSourceQueueBuffers(v.source, 1, &buffer);
    // Position needs the first frame and the length to turn an offset in the queue into a place in
    // the clip.
    v.queued.push_back({buffer, v.nextFrame, got});
    v.nextFrame += got;
    return true;
}

void OpenAlBackend::ServiceStream(Voice& v) {
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    // OpenAL finishes buffers in the order they were queued, so the finished ones are those at the
    // front of our list.
    for (; processed > 0 && !v.queued.empty(); --processed) {
        unsigned b = v.queued.front().buffer;
        alSourceUnqueueBuffers(v.source, 1, &b);
        v.queued.pop_front();
    }
    // Every buffer not on the channel is refilled, including ones left over at the end of
    // a clip that has since been set to loop.
    for (unsigned b : v.streamBuffers) {
        const bool onChannel = std::any_of(v.queued.begin(), v.queued.end(),
                                           [b](const Queued& q) { return q.buffer == b; });
        if (!onChannel && !QueueStreamBuffer(v, b)) break;
    }
    ALint state = 0;
    // Read after the refill, so an empty queue now means there was nothing left to queue, not
    // merely that the source ran dry.
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return;
    if (v.queued.empty())
        ReleaseSource(v);  // played to its end
    else
        alSourcePlay(v.source);  // ran dry during a long frame: carry on
}

// Returns 0 when the clip has no frames or the device refuses it, and Play then goes virtual.
// Entries are keyed by the clip's address, and the weak pointer beside the id tells whether that
// address still belongs to the same clip.
unsigned OpenAlBackend::BufferFor(const ClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.id;
        // A new clip at the address of a freed one.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    if (clip->Frames() == 0) return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip->Samples();
    alBufferData(id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: the sound device refused clip '", clip->Name(),
                     "'; it plays silently");
        if (id) alDeleteBuffers(1, &id);
        // A refusal is not remembered, so the next Play tries the upload again.
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

// For a voice without a source. The clock learns the clip's length only here, so it must be set
// before the clock starts.
void OpenAlBackend::PlayVirtually(Voice& v) {
    const double now = Now();
    v.virtualPlay = true;
    v.clock.SetLength(v.clip ? v.clip->Length() : 0.0, now);
    v.clock.SetPitch(v.pitch, now);
    v.clock.SetLoop(v.loop, now);
    v.clock.Play(now);
}

void OpenAlBackend::SetClip(VoiceId voice, ClipPtr clip) {
    if (auto* v = Find(voice)) {
        // Must come before the swap: the source still holds buffers of the old clip, and Position
        // reads the queue against v->clip.
        Stop(voice);
        v->clip = std::move(clip);
    }
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    if (auto* v = Find(voice)) {
        // Kept even without a source, as Play applies it to whichever source the voice gets next.
        v->gain = gain;
        if (v->source) alSourcef(v->source, AL_GAIN, gain);
    }
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto* v = Find(voice)) {
        v->pitch = pitch;
        if (v->source) alSourcef(v->source, AL_PITCH, pitch);
        // The clock follows along even while a source is playing, so both carry the same pitch.
        v->clock.SetPitch(pitch, Now());
    }
}

void OpenAlBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto* v = Find(voice)) {
        v->loop = loop;
        // A streamed voice loops by refilling from the start, never by looping its queue.
        if (v->source && v->streamBuffers.empty())
            alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        v->clock.SetLoop(loop, Now());
    }
}

void OpenAlBackend::Play(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Always starts over from the beginning. Stopping first also returns the voice's own source to
    // the pool, so a restart can take it again even when all the others are busy.
    Stop(voice);
    if (!v->clip) return;
    const bool streamed = v->clip->Streamed();
    const unsigned buffer = streamed ? 0 : BufferFor(v->clip);
    const unsigned source = buffer || streamed ? AcquireSource() : 0;
    if (!source) {
        PlayVirtually(*v);
        return;
    }
    v->source = source;
    // A pooled source keeps the settings of its last voice, so each one that matters is set again
    // here.
    alSourcef(source, AL_GAIN, v->gain);
    alSourcef(source, AL_PITCH, v->pitch);
    // Non-positional: every sound of the game is heard as if at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (streamed) {
        // A looping source would repeat its queue without marking buffers as processed, and
        // ServiceStream would have none to refill.
        alSourcei(source, AL_LOOPING, AL_FALSE);
        if (!StartStream(*v, 0)) {
            // Hands the unused source back before falling back to the clock, since a source would
            // take precedence over the clock in the queries.
            ReleaseSource(*v);
            PlayVirtually(*v);
            return;
        }
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(source);
}

void OpenAlBackend::Pause(VoiceId voice) {
    if (auto* v = Find(voice)) {
        if (v->source)
            alSourcePause(v->source);
        else if (v->virtualPlay)
            v->clock.Pause(Now());
    }
}

void OpenAlBackend::Resume(VoiceId voice) {
    if (auto* v = Find(voice)) {
        if (v->source) {
            ALint state = 0;
            alGetSourcei(v->source, AL_SOURCE_STATE, &state);
            // Checked because alSourcePlay on a source already playing would restart it from the
            // beginning.
            if (state == AL_PAUSED) alSourcePlay(v->source);
        } else if (v->virtualPlay) {
            v->clock.Resume(Now());
        }
    }
}

// Ends both kinds of playback, whichever was active, so Play and SetClip also use it as their
// reset.
void OpenAlBackend::Stop(VoiceId voice) {
    if (auto* v = Find(voice)) {
        ReleaseSource(*v);
        v->virtualPlay = false;
        v->clock.Stop();
    }
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (v->source) {
        ALint state = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        // A stream that ran dry before this frame's refill is still under way.
        return state == AL_PLAYING ||
               (state == AL_STOPPED && !v->streamBuffers.empty() && StreamHasMore(*v));
    }
    return v->virtualPlay && v->clock.Playing(Now());
}

bool OpenAlBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (v->source) {
        ALint state = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        return state == AL_PAUSED;
    }
    return v->virtualPlay && v->clock.Paused();
}

double OpenAlBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0;
    if (v->source && !v->streamBuffers.empty()) {
        // The offset counts from the oldest buffer still queued.
        ALint offset = 0;
        alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
        auto left = static_cast<std::size_t>(std::max(0, offset));
        // Walks the queue to the buffer the offset falls in. With buffers starting at frames 16384
        // and 32768, each 16384 long, an offset of 20000 leaves 3616 in the second: frame 36384,
        // or about 0.83 s at 44.1 kHz.
        for (const Queued& q : v->queued) {
            if (left < q.frames)
                return static_cast<double>(q.firstFrame + left) / v->clip->SampleRate();
            left -= q.frames;
        }
        return 0.0;
    }
    if (v->source) {
        ALfloat seconds = 0.0f;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    return v->virtualPlay ? v->clock.Position(Now()) : 0.0;
}

// Without a source or a running clock the request is dropped, and a later Play still starts at 0.
void OpenAlBackend::SetPosition(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    const double clamped = std::clamp(seconds, 0.0, v->clip->Length());
    if (v->source && !v->streamBuffers.empty()) {
        ALint state = 0;
        // Read before StartStream, which stops the source and so loses whether it was playing or
        // paused.
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        const auto frame =
            std::min(static_cast<std::size_t>(clamped * v->clip->SampleRate()), v->clip->Frames());
        // Seeking to the very end of a clip that does not loop queues nothing; the next Update
        // finds the stopped source and releases it.
        if (!StartStream(*v, frame)) return;
        if (state == AL_PLAYING || state == AL_PAUSED) alSourcePlay(v->source);
        // OpenAL ignores a pause on a stopped source, so a paused voice has to be started for a
        // moment first.
        if (state == AL_PAUSED) alSourcePause(v->source);
    } else if (v->source)
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(clamped));
    else if (v->virtualPlay)
        v->clock.SetPosition(clamped, Now());
}

void OpenAlBackend::SetListenerGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void OpenAlBackend::Update() {
    for (auto& [id, v] : voices_) {
        // Voices on the clock need no service, as their state is worked out from the time when
        // asked.
        if (!v.source) continue;
        if (!v.streamBuffers.empty()) {
            ServiceStream(v);
            continue;
        }
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // A paused source is not in this state, so it keeps its place; a finished one becomes
        // available to other voices.
        if (state == AL_STOPPED) ReleaseSource(v);
    }
    // Runs after the voices, so a big clip whose last voice has just ended can be dropped in the
    // same call.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        const auto clip = it->second.clip.lock();
        // The limit equals 2097152 samples, about 24 s of stereo at 44.1 kHz. A paused voice still
        // holds its source and so keeps the buffer.
        const bool idleAndBig = clip &&
                                clip->Samples().size() * sizeof(std::int16_t) >= kIdleBufferBytes &&
                                std::none_of(voices_.begin(), voices_.end(), [&](const auto& e) {
                                    return e.second.source != 0 && e.second.clip == clip;
                                });
        // A voice owns its clip, so once the weak pointer has expired no voice can be playing from
        // this buffer.
        if (!clip || idleAndBig) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Paused voices count, since they keep their source; voices on the clock do not.
std::size_t OpenAlBackend::DeviceChannelsInUse() const {
    return static_cast<std::size_t>(std::count_if(
        voices_.begin(), voices_.end(), [](const auto& e) { return e.second.source != 0; }));
}

std::size_t OpenAlBackend::StreamBuffersQueued() const {
    std::size_t n = 0;
    for (const auto& [id, v] : voices_) n += v.queued.size();
    return n;
}

bool OpenAlBackend::Lost() const {
    if (!canDetectLoss_) return false;
    // Starts as connected, so a query that writes nothing does not report a loss.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_FALSE;
}

}  // namespace engine

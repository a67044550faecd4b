#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"

namespace engine {

AudioConfig AudioConfig::FromApp() {
    AudioConfig config;
    const App* app = App::Current();
    config.useDevice = app && !app->Headless();
    return config;
}

AudioSystem::AudioSystem(AudioConfig config) {
    if (config.useDevice) {
        std::string error;
        if (auto device = OpenAlBackend::Open(config.deviceName, error)) {
            Log::Info("audio: playing through ", device->Name());
            backend_ = std::move(device);
        } else {
            Log::Notice("audio: ", error, "; the game plays on without sound");
        }
    }
    if (!backend_) backend_ = std::make_shared<NullAudioBackend>();
    BecomeCurrent();
}

AudioSystem::AudioSystem(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_shared<NullAudioBackend>();
    BecomeCurrent();
}

void AudioSystem::BecomeCurrent() {
    backend_->SetListenerGain(AudioListener::Volume());
    previous_ = current_;
    current_ = this;
}

AudioSystem::~AudioSystem() {
    // Systems are normally made and dropped in nested order; unlink from anywhere anyway.
    if (current_ == this) {
        current_ = previous_;
    } else {
        for (AudioSystem* s = current_; s; s = s->previous_)
            if (s->previous_ == this) {
                s->previous_ = previous_;
                break;
            }
    }
}

AudioSystem& AudioSystem::Current() {
    if (current_) return *current_;
    // Made once and kept for the process: sources may still refer to it at exit.
    static AudioSystem* const fallback = [] {
        AudioSystem* s = new AudioSystem(AudioConfig{});
        current_ = s->previous_;  // not "made" by anyone: never shadow a real system
        s->previous_ = nullptr;
        return s;
    }();
    return *fallback;
}

void AudioSystem::LateFrame(Scene&) {
    backend_->Update();
    if (!backend_->Lost()) return;
    // Sources hold the old backend weakly: they fall quiet now and pick up the silent one
    // on their next Play, so the game carries on with its timings intact.
    Log::Notice("audio: ", backend_->Name(), " was lost; the game plays on without sound");
    backend_ = std::make_shared<NullAudioBackend>();
    backend_->SetListenerGain(AudioListener::Volume());
}

void AudioListener::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioSystem::Current().Backend().SetListenerGain(volume_);
}

}  // namespace engine

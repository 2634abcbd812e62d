#include "platform/audio/WorldFeed.h"

#include <algorithm>
#include <cstdint>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/audio/Mixer.h"

namespace dl::audio {

namespace {

// The whole mix set to play near -16 LUFS (integrated) on a busy run.
constexpr float kTrim = 0.72f;

}  // namespace

WorldFeed::WorldFeed(World& world, Mixer& mixer) : world_(world), mixer_(mixer) {
    heard_ = world.audio().count();
}

void WorldFeed::Feed() {
    AudioSystem& audio = world_.audio();
    const AudioMix& mix = audio.mix();
    // Without a camera the listener stays where it last was.
    if (const Camera* cam = world_.mainCamera()) {
        frame_.listener = cam->transform().position();
        frame_.right = cam->transform().right();
    }
    frame_.master = mix.mute || !world_.application().isFocused ? 0.0f : 1.0f;

    frame_.sourceCount = 0;
    for (const AudioSource* s : audio.sources()) {
        if (frame_.sourceCount == MixFrame::kMaxSources) break;
        if (!s->isPlaying()) continue;
        MixSound& m = frame_.sources[frame_.sourceCount++];
        m.key = reinterpret_cast<uintptr_t>(s);
        m.plays = s->plays();
        m.sound = s->clip->sound;
        m.position = s->transform().position();
        m.volume = kTrim * s->volume * (s->music ? mix.music : mix.effects);
        m.pitch = s->pitch;
        m.loop = s->loop;
        m.mute = s->mute;
        m.music = s->music;
        m.send = s->music ? kMusicSend : kSourceSend;
    }

    // More one-shots than the ring holds since the last feed: the oldest were never heard.
    const size_t fresh =
        std::min(audio.count() - heard_, std::min<size_t>(AudioSystem::kRecent, MixFrame::kMaxOneShots));
    frame_.oneShotCount = 0;
    for (size_t back = fresh; back-- > 0;) {
        const OneShot& o = audio.recent(back);
        MixSound& m = frame_.oneShots[frame_.oneShotCount++];
        m = MixSound{};
        m.sound = o.clip ? o.clip->sound : nullptr;
        m.position = o.position;
        m.volume = kTrim * o.volume * mix.effects;
        m.send = kShotSend;
    }
    heard_ = audio.count();
    mixer_.Submit(frame_);
}

}  // namespace dl::audio

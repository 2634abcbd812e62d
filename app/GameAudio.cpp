#include "app/GameAudio.h"

#include <cmath>
#include <cstdio>

#include "engine/World.h"
#include "monsters/AllClips.h"

namespace dl {

GameAudio::GameAudio(World& world) : world_(world), feed_(world, mixer_) {
    const double ms = clips::MakeSounds();
    if (ms > 0) {
        char line[96];
        std::snprintf(line, sizeof line, "sound: %zu clips made in %.0f ms", clips::All().size(), ms);
        world_.log().Info(line);
    }
}

GameAudio::~GameAudio() {
    static_cast<void>(Finish());
}

Status GameAudio::Record(const std::string& path) {
    if (auto opened = wav_.Open(path, kRate); !opened) return opened;
    recording_ = true;
    // Room for the longest step the game takes, so rendering a step never allocates.
    block_.assign(2 * kRate / 10, 0);
    return Status::Ok();
}

void GameAudio::AfterStep() {
    feed_.Feed();
    if (!recording_) return;
    owed_ += static_cast<double>(kRate) * world_.time().unscaledDeltaTime;
    int frames = static_cast<int>(std::floor(owed_));
    owed_ -= frames;
    const int most = static_cast<int>(block_.size() / 2);
    while (frames > 0) {
        const int n = frames < most ? frames : most;
        mixer_.Render(block_.data(), n);
        wav_.Write(block_.data(), n);
        frames -= n;
    }
}

Status GameAudio::Finish() {
    if (!recording_) return Status::Ok();
    recording_ = false;
    return wav_.Close();
}

}  // namespace dl

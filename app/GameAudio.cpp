#include "app/GameAudio.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/World.h"

namespace dl {

namespace {

// How far below the frames' thread the clips are made, so a start on few cores takes their spare
// time rather than theirs: at the frames' own priority, a frame on two cores came up to 33 ms late.
constexpr int kClipsBelow = 10;
constexpr int kLowestPriority = 19;

void LogClipsMade(World& world, double ms) {
    if (ms <= 0) return;
    char line[96];
    std::snprintf(line, sizeof line, "sound: %zu clips made in %.0f ms", clips::All().size(), ms);
    world.log().Info(line);
}

}  // namespace

GameAudio::GameAudio(World& world) : world_(world) {
    LogClipsMade(world_, clips::MakeSounds());
    feed_.emplace(world_, mixer_);
}

GameAudio::GameAudio(World& world, Later later) : world_(world) {
    start_ = std::thread([this, later = std::move(later)] {
        // A thread of its own for the clips: on Linux the priority is the calling thread's, the
        // clips' worker threads take it from theirs, and it cannot be raised again without
        // privilege, while the device's own thread takes its priority from the thread that opens it.
        std::thread making([this, &later] {
            const int frames = getpriority(PRIO_PROCESS, 0);
            static_cast<void>(setpriority(PRIO_PROCESS, 0, std::min(frames + kClipsBelow, kLowestPriority)));
            // Where the system allows it, only the time no other thread wants: niced alone, the clips
            // still took slices of a core a frame was waiting for, and put a frame up to 27 ms late.
            const sched_param none{};
            static_cast<void>(sched_setscheduler(0, SCHED_IDLE, &none));
            clipsMs_ = later.makeClips();
        });
        making.join();
        if (later.open) opened_ = later.open(mixer_);
        started_.store(true, std::memory_order_release);
    });
}

GameAudio::~GameAudio() {
    WaitForStart();
    static_cast<void>(Finish());
}

void GameAudio::WaitForStart() {
    if (start_.joinable()) start_.join();
}

void GameAudio::Begin() {
    WaitForStart();
    LogClipsMade(world_, clipsMs_);
    if (!opened_) world_.log().Info("sound: no audio device (" + opened_.error + "), playing silent");
    feed_.emplace(world_, mixer_);
}

Status GameAudio::Record(const std::string& path) {
    if (auto opened = wav_.Open(path, kRate); !opened) return opened;
    recording_ = true;
    // Room for the longest step the game takes, so rendering a step never allocates.
    block_.assign(2 * kRate / 10, 0);
    return Status::Ok();
}

void GameAudio::AfterStep() {
    if (!feed_) {
        if (!started_.load(std::memory_order_acquire)) return;
        Begin();
    }
    feed_->Feed();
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

/*
 * Hit, Death and Continue only set timers and flags; Update plays them out frame by frame, then
 * looks for a passed wave to cue. A timer of -1 means its effect is off. Camera offsets are taken
 * from the local position stored in Awake, so they never add up over frames. Hits, deaths and cues
 * share one edge overlay, so a new flash replaces the one still fading.
 */
#include "run/HitFeedback.h"

#include <algorithm>
#include <cmath>

#include "corridor/NearFade.h"
#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

namespace {

constexpr float kHitFlash = 0.8f, kHitFlashSeconds = 0.45f;
constexpr float kClearFlash = 0.35f, kClearFlashSeconds = 0.4f;
constexpr float kKickSeconds = 0.35f, kKickAmplitude = 0.14f, kKickPitch = 5;
// The death moment: back out of the figure to see it whole, then it lunges, then the dark. The view
// keeps its distance from the figure, wherever the figure goes.
constexpr float kSeeGap = 2.6f, kPullSeconds = 0.25f;
// The gap closes from 2.6 to 1.5 between 0.6 and 0.72 seconds after the catch.
constexpr float kLungeGap = 1.5f, kLungeAt = 0.6f, kLungeSeconds = 0.12f;
constexpr float kDarkFrom = 0.6f, kDarkSeconds = 1.0f;
constexpr float kClearVolume = 0.6f;

float EaseOut(float t) {
    t = Mathf::Clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

void HitFeedback::Awake() {
    base_ = transform().localPosition();
}

void HitFeedback::Flash(Color c, float alpha, float seconds) {
    if (!edge) return;
    edge->color = {c.r, c.g, c.b, alpha};
    flashAlpha_ = alpha;
    flashSeconds_ = seconds;
    flashLeft_ = seconds;
    edge->gameObject().SetActive(true);
}

void HitFeedback::Hit() {
    Flash(hitColour, kHitFlash, kHitFlashSeconds);
    kickT_ = 0;
    // Spends the cue, so the wave that hit does not also count as passed unharmed.
    armed_ = false;
}

void HitFeedback::Death(GameObject* by) {
    Flash(hitColour, 1, kDarkFrom + kDarkSeconds);
    kickT_ = 0;
    deathT_ = 0;
    lastZ_ = 0;
    dying_ = true;
    armed_ = false;
    killer_ = by;
    // The pull starts from the gap at the catch, so the view does not jump on its first frame.
    startGap_ = by ? by->transform().position().z - transform().position().z : 0;
    if (fade) fade->exempt = by;
    if (dark) {
        dark->color.a = 0;
        dark->gameObject().SetActive(true);
    }
}

void HitFeedback::Continue() {
    dying_ = false;
    deathT_ = -1;
    killer_ = nullptr;
    if (fade) fade->exempt = nullptr;
    kickT_ = -1;
    flashLeft_ = 0;
    if (edge) edge->gameObject().SetActive(false);
    if (dark) dark->gameObject().SetActive(false);
    Pose({}, 0);
}

void HitFeedback::Pose(Vector3 offset, float pitch) {
    transform().SetLocalPosition(base_ + offset);
    transform().SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
    // Keeps Animate running once more after a kick ends, to write the zero offset that brings the
    // camera home.
    posed_ = offset.x != 0 || offset.y != 0 || offset.z != 0 || pitch != 0;
}

void HitFeedback::Update() {
    // Only while a flash, a kick or the catch plays, or the camera has yet to return to its pose.
    if (flashLeft_ > 0 || kickT_ >= 0 || dying_ || posed_) Animate();
    Cue();
}

void HitFeedback::Animate() {
    const float dt = world().time().deltaTime;

    if (flashLeft_ > 0 && edge) {
        flashLeft_ = std::max(0.0f, flashLeft_ - dt);
        const float k = flashLeft_ / flashSeconds_;
        // Squared, so the flash drops fast: with half its time left, a quarter of its alpha
        // remains.
        edge->color.a = flashAlpha_ * k * k;
        if (flashLeft_ == 0) edge->gameObject().SetActive(false);
    }

    Vector3 offset;
    float pitch = 0;
    if (kickT_ >= 0) {
        kickT_ += dt;
        const float fall = std::exp(-kickT_ / (kKickSeconds * 0.35f));
        offset.x = kKickAmplitude * fall * std::sin(kickT_ * 55);
        offset.y = kKickAmplitude * 0.6f * fall * std::cos(kickT_ * 43);
        pitch = kKickPitch * fall;
        if (kickT_ > kKickSeconds && !dying_) kickT_ = -1;
    }
    if (dying_) {
        deathT_ += dt;
        if (killer_ && killer_->activeInHierarchy()) {
            // EaseOut clamps negative times to 0, so the lunge adds nothing before kLungeAt.
            const float gap = Mathf::Lerp(Mathf::Lerp(startGap_, kSeeGap, EaseOut(deathT_ / kPullSeconds)),
                                          kLungeGap, EaseOut((deathT_ - kLungeAt) / kLungeSeconds));
            const Transform* rig = transform().parent();
            const float rigZ = rig ? rig->position().z : 0;
            // Solved for the local offset: rig, base and offset together put the view `gap` short
            // of the figure. If the figure is switched off, the last offset holds.
            lastZ_ = killer_->transform().position().z - gap - rigZ - base_.z;
        }
        offset.z = lastZ_;
        offset.y += 0.15f * EaseOut(deathT_ / kPullSeconds);
        if (dark) {
            const float k = Mathf::Clamp01((deathT_ - kDarkFrom) / kDarkSeconds);
            // Darkens quickly, then levels off: k = 0.5 already gives 0.75 of darkAlpha.
            dark->color.a = darkAlpha * k * (2 - k);
        }
    }
    if (kickT_ >= 0 || dying_ || posed_) Pose(offset, pitch);
}

void HitFeedback::Cue() {
    // A wave passed without a hit since the lanes locked: a small cue that the choice was right.
    Runner* runner = Runner::Instance.get();
    const bool locked = runner && runner->locking;
    // Arms only as the lock begins, so one lock gives at most one cue.
    if (locked && !wasLocked_) armed_ = true;
    wasLocked_ = locked;
    if (fade && fade->passed() != passedSeen_) {
        // Noted even when unarmed, or an old pass would set off the cue at the next lock.
        passedSeen_ = fade->passed();
        if (armed_ && !dying_) {
            armed_ = false;
            Flash(clearColour, kClearFlash, kClearFlashSeconds);
            world().audio().PlayClipAtPoint(clearClip, transform().position(), kClearVolume);
        }
    }
}

}  // namespace dl

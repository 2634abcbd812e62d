#pragma once
// The runner: the camera rig carried down the corridor. Moves, reads swipes, keeps score and health,
// reacts to what it touches, pauses, loses, continues and shows the result screen.
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "corridor/Runner.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"
#include "engine/UI.h"

namespace dl {

class HitFeedback;
class ResultBoard;

class SwipeController : public Runner {
public:
    // Runner::Instance as the whole runner, for the few who need more than the seam; null while no
    // runner is registered. A view of the one registration, never set on its own.
    struct Registered {
        // The runner is the one kind of Runner there is; the drivers ask for it every frame.
        SwipeController* get() const { return static_cast<SwipeController*>(Runner::Instance.get()); }
        SwipeController* operator->() const { return get(); }
        SwipeController& operator*() const { return *get(); }
        explicit operator bool() const { return get() != nullptr; }
        operator Ref<SwipeController>() const { return get(); }
    };
    static constexpr Registered Instance{};

    // Scene-authored parts.
    GameObject* menuPanel = nullptr;
    GameObject* unlock = nullptr;
    GameObject* healthPanel = nullptr;
    GameObject* pause = nullptr;
    GameObject* back = nullptr;
    GameObject* shop = nullptr;
    GameObject* ending = nullptr;
    GameObject* tutorial = nullptr;
    std::vector<GameObject*> contin;  // [0] frame, [1] continue offer, [2] bronze, [3] silver, [4] gold
    UIText* score = nullptr;
    UIText* coins = nullptr;
    UIText* bestScore = nullptr;
    UIImage* healthBar = nullptr;
    // Presentation only, either may be missing: how hits and losses feel, and the end numbers.
    HitFeedback* feedback = nullptr;
    ResultBoard* result = nullptr;

    // Runtime state.
    float destination = 0;
    float direction = 0;  // the lane change of this frame's swipe, -1, 0 or +1
    Animator* anim = nullptr;
    float vertPos = 1;
    float health = 100;
    std::vector<const AudioClip*> endSound;  // [0] fatal hit, [1] hit, [3] end-of-level track
    Vector2 start;
    bool tap = false;
    bool end = false;
    int played = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // One lane over, -1 left or +1 right, as every swipe goes: a finger's, a key's or the pad's.
    void Swipe(int dir);
    void FindDestination();
    void HealthCheck();
    Routine Tutorial();

    void Pause(bool die, bool recover);
    void Stop(bool set);
    Routine OpenPause();
    void CloseContin() override;
    Routine requireRate();

    void LockLanes() override;
    void EaseToStop(float k) override;
    void StopRunning() override;
    void Shake(bool on) override;
    void MuteTrack(size_t i, bool mute) override;

private:
    void IssueTask();
    void ShowScore();
    void ShowCoins();
    void ShowEnding();
    // Keeps a score above `best` (read before this run's awards) and shows the best.
    void RecordBest(int sc, int best);
    void AwardMedal(int sc, int best);
    // The first run's hint, on the task the gate handed out last.
    enum class Hint { None, Hold, Safe };
    void PointTo(int target);
    void FollowHint();
    void EndHint();

    // From a loss until a continue: the monsters that still reach the stopped runner are ignored,
    // so one loss shows one result screen.
    bool lost_ = false;
    Hint hint_ = Hint::None;
    UIText* hintText_ = nullptr;
    // The score last written to the score text; NaN until the first write.
    float shownScore_ = std::numeric_limits<float>::quiet_NaN();
    // The frame of the last hold of the shake and of each track's silence (see Runner::Shake).
    long long shakeHeld_ = -1;
    std::vector<long long> muteHeld_;
};

}  // namespace dl

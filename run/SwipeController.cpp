#include "run/SwipeController.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corridor/Lanes.h"
#include "effects/ScreenFilter.h"
#include "engine/AdService.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "engine/Prefab.h"
#include "engine/Render.h"
#include "engine/ReviewService.h"
#include "engine/World.h"
#include "meta/Medals.h"
#include "meta/SaveLoad.h"
#include "monsters/CardAnalyzer.h"
#include "run/HitFeedback.h"
#include "run/ResultBoard.h"
#include "tasks/EnemyGenerator.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"

namespace dl {

namespace {

constexpr float kSwipeThreshold = 0.04f;  // in screen widths

// A hold made this frame outlasts a let-go made this frame, whichever of the two steps first.
void Hold(bool on, long long frame, bool& value, long long& heldAt) {
    if (on) {
        value = true;
        heldAt = frame;
    } else if (heldAt != frame) {
        value = false;
    }
}
constexpr float kEndSpeed = 2.5f;
constexpr float kEndScreenZ = 4040;
constexpr int kMedkitItem = 0;
constexpr int kCoinItem = 1;

// The first run's hint: the way to the nearest right lane, or that the runner is in one.
constexpr const char* kHintLeft = "swipe left";
constexpr const char* kHintRight = "swipe right";
constexpr const char* kHintSafe = "this lane is safe";

// Where a medal is counted and which piece of the result screen shows it.
struct MedalSlot {
    const char* key;
    size_t piece;
};

MedalSlot SlotOf(Medal m) {
    switch (m) {
        case Medal::Gold:
            return {keys::kGold, 4};
        case Medal::Silver:
            return {keys::kSilver, 3};
        default:
            return {keys::kBronze, 2};
    }
}

// Into `text`, reusing its storage: the per-frame score must not allocate.
void WriteNumber(std::string& text, int64_t value) {
    // An int64_t takes at most 20 characters with its sign, so the conversion always fits and ec
    // needs no check.
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    text.assign(buf, p);
}

int ParseShownInt(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number: an empty text, a trailing character as in "12a" or a
    // value beyond int throws here.
    if (ec != std::errc{} || p != text.data() + text.size())
        throw std::runtime_error("the score text \"" + text + "\" is not a whole number");
    return v;
}

}  // namespace

// ---------------------------------------------------------------- set-up and per-frame step

void SwipeController::Awake() {
    if (!Runner::Instance) Runner::Instance = this;
    anim = GetComponentInChildren<Animator>(true);
    tracks_.clear();
    gameObject().GetComponents(tracks_);
    muteHeld_.assign(tracks_.size(), -1);
    health = 100;
    shaking_ = false;
    IPreferences& prefs = world().prefs();
    WriteNumber(bestScore->text, prefs.GetInt(keys::kBest));
    task = unlock->GetComponent<TextMesh>();
    hintText_ = tutorial ? tutorial->GetComponentInChildren<UIText>(true) : nullptr;
    // A damaged save is set aside and repaired here; the run goes on from a sound record.
    SaveLoad::Instance->Load();
    ShowCoins();
    played = prefs.GetInt(keys::kPlayed);
    if (played == 1) StartCoroutine(Tutorial());
}

// The first task teaches the rule: a runner in a wrong lane stands still until a swipe takes it into
// a right one, and one already in a right lane is told so and runs on.
Routine SwipeController::Tutorial() {
    co_await WaitForSeconds{2};
    const LanePattern* right = generator ? generator->direction() : nullptr;
    // The track hands out the first task well before this; without an open one there is nothing to
    // teach.
    if (locked_ || !right) co_return;
    const int lane = lanes::Of(destination);
    const int target = lanes::NearestRight(*right, lane);
    if (target < 0) co_return;
    if (!hintText_) throw std::logic_error("the first run's hint has no text to show");
    tutorial->SetActive(true);
    if (target == lane) {
        hint_ = Hint::Safe;
        hintText_->text = kHintSafe;
    } else {
        hint_ = Hint::Hold;
        speed_ = 0;
        PointTo(target);
    }
}

void SwipeController::PointTo(int target) {
    hintText_->text = target < lanes::Of(destination) ? kHintLeft : kHintRight;
}

// After a swipe under the hint: a right lane lets the runner go, a wrong one keeps it pointed on.
void SwipeController::FollowHint() {
    const LanePattern* right = generator ? generator->direction() : nullptr;
    const int lane = lanes::Of(destination);
    if (hint_ == Hint::Hold && right && (*right)[static_cast<size_t>(lane)] != 1) {
        PointTo(lanes::NearestRight(*right, lane));
        return;
    }
    if (hint_ == Hint::Hold) speed_ = kRunSpeed;
    EndHint();
}

void SwipeController::EndHint() {
    hint_ = Hint::None;
    tutorial->SetActive(false);
}

void SwipeController::Update() {
    const Time& time = world().time();
    camPos = transform().position();

    if (end) {
        speed_ = Mathf::Lerp(speed_, kEndSpeed, 0.2f);
        ScreenFilter& filter = *ScreenFilter::Instance;
        filter.Blur = false;
        filter.Bloom = true;
        filter.BloomAmount = Mathf::Lerp(filter.BloomAmount, 15, 0.005f);
        if (camPos.z > kEndScreenZ && !ending->activeSelf()) ShowEnding();
    }

    if (!locked_) FindDestination();

    if (speed_ != 0) {
        // Towards the lane and the height, on along the corridor, bobbing with the stride and
        // swaying; a shaking rig trembles as well. It leans into a lane change.
        const double R = time.realtimeSinceStartup;
        const double L = time.timeSinceLevelLoad;
        const Vector3 p = transform().position();
        const float lean = transform().rotation().eulerZ();
        const float bob = 0.02f * static_cast<float>(std::cos(R * speed_ * 2.95));
        const float sway = static_cast<float>(std::sin(R * 7.5)) * speed_ * 0.029f;
        float k = 0;
        if (shaking_) k = world().random().Range(0.01f, 0.05f) * static_cast<float>(std::sin(L * 100));
        Vector3 next;
        next.x = Mathf::Lerp(p.x, destination, 0.288f);
        next.y = Mathf::Lerp(p.y, vertPos, 0.25f) + bob + k;
        next.z = p.z + speed_ * time.deltaTime;
        transform().SetPosition(next);
        const float roll = Mathf::LerpAngle(lean, (destination - next.x) * 30, time.deltaTime * 4) + sway;
        transform().SetRotation(Quaternion::AngleAxis(roll, {0, 0, 1}));
    }

    s = Mathf::Round(camPos.z / 40);
    ShowScore();
    HealthCheck();
}

void SwipeController::Swipe(int dir) {
    if (locked_) return;
    if (dir > 0 && destination != lanes::kRightX) {
        direction = 1;
    } else if (dir < 0 && destination != lanes::kLeftX) {
        direction = -1;
    } else {
        return;  // into the wall
    }
    destination += direction * lanes::kWidth;
    if (hint_ != Hint::None) FollowHint();
}

void SwipeController::FindDestination() {
    const Input& in = world().input();
    const float W = static_cast<float>(in.screenWidth());
    direction = 0;
    if (in.GetMouseButtonDown()) {
        Vector2 px = in.mousePosition();
        start = {px.x / W, px.y / W};
        tap = true;
    }
    if (in.GetMouseButtonUp()) {
        start = {0, 0};
        tap = false;
        return;
    }
    if (tap) {
        Vector2 px = in.mousePosition();
        Vector2 c{px.x / W, px.y / W};
        Vector2 d = c - start;
        if (d.magnitude() < kSwipeThreshold) return;
        start = c;
        // One press, one swipe: a blocked or mostly vertical one is used up too.
        tap = false;
        if (std::fabs(d.x) > std::fabs(d.y)) Swipe(d.x > 0 ? 1 : -1);
    }
}

// Eases the frost filter and the health bar towards the current health. The limits are strict: 29
// gives the heavy frost, 30 to just under 60 the lighter one, and 60 none. Frost moves at 0.2 per
// frame while health is low and clears at 0.1.
void SwipeController::HealthCheck() {
    float target = 0, factor = 0.1f;
    if (health < 30) {
        target = 0.48f;
        factor = 0.2f;
    } else if (health < 60) {
        target = 0.35f;
        factor = 0.2f;
    }
    ScreenFilter& filter = *ScreenFilter::Instance;
    filter.FrostAmount = Mathf::Lerp(filter.FrostAmount, target, factor);
    // The bar's fill is a 0..1 quantity; a lethal hit can take health below 0.
    healthBar->fillAmount = Mathf::Clamp01(Mathf::Lerp(healthBar->fillAmount, health * 0.01f, 0.05f));
}

void SwipeController::ShowScore() {
    // NaN equals nothing, so the first call always writes; after that the text is rebuilt only
    // when the rounded score changes.
    if (s == shownScore_) return;
    shownScore_ = s;
    WriteNumber(score->text, static_cast<int64_t>(s));
}

// A finished level counts as much as a lost run: a higher score becomes the best.
void SwipeController::ShowEnding() {
    ending->SetActive(true);
    IPreferences& prefs = world().prefs();
    const int best = prefs.GetInt(keys::kBest);
    // The score of this frame's position: step 5 below has not caught up yet.
    const int sc = static_cast<int>(Mathf::Round(camPos.z / 40));
    RecordBest(sc, best);
    if (result) result->ShowFinished(sc, best);
}

void SwipeController::RecordBest(int sc, int best) {
    IPreferences& prefs = world().prefs();
    if (sc > best) {
        prefs.SetInt(keys::kBest, sc);
        static_cast<void>(prefs.Save());  // a failed write stays pending for the next Save
    }
    WriteNumber(bestScore->text, prefs.GetInt(keys::kBest));
}

void SwipeController::ShowCoins() {
    WriteNumber(coins->text, SaveLoad::Instance->gamedata->Balance());
}

// ---------------------------------------------------------------- contacts

void SwipeController::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (lost_ && (touched.CompareTag("Ghost") || touched.CompareTag("FadeEnemy"))) return;
    if (touched.CompareTag("Ghost")) {
        // Pool copies carry their template's name plus a fixed suffix; the template's name is the id.
        const std::string_view suffix = kCloneSuffix;
        std::string_view id = touched.name;
        if (id.size() < suffix.size())
            throw std::logic_error("monster \"" + touched.name + "\" is not a pool copy: no id in its name");
        id.remove_suffix(suffix.size());
        health -= static_cast<float>(CardAnalyzer::FindDamage(id));
        const Vector3 here = transform().position();
        if (health > 0) {
            world().audio().PlayClipAtPoint(endSound[1], here, 1);
            if (feedback) feedback->Hit();
            return;
        }
        world().audio().PlayClipAtPoint(endSound[0], here, 0.75f);
        if (feedback) feedback->Death(&touched);
        anim->SetInteger("Enemy", 1);
        Pause(true, false);
    } else if (touched.CompareTag("FadeEnemy")) {
        if (feedback) feedback->Death(&touched);
        Pause(true, false);
    } else if (touched.CompareTag("Unlock")) {
        if (locked_) IssueTask();
    } else if (touched.CompareTag("End")) {
        end = true;
        tracks_[0]->Stop();
        tracks_[0]->clip = endSound[3];
        tracks_[0]->Play();
        tracks_[1]->mute = true;
        world().mainCamera()->backgroundColor = Color::white();
    } else if (touched.CompareTag("Med")) {
        health = Mathf::Clamp(health + 50, 0.0f, 100.0f);
        touched.SetActive(false);
        EnemyGenerator::Instance->DisableItems(kMedkitItem);
    } else if (touched.CompareTag("Coin")) {
        SaveLoad& store = *SaveLoad::Instance;
        // A refused change (the balance would not fit the record) is logged by the store.
        static_cast<void>(store.AddCoins(store.gamedata->random));
        ShowCoins();
        touched.SetActive(false);
        EnemyGenerator::Instance->DisableItems(kCoinItem);
        store.Save();
    }
}

void SwipeController::IssueTask() {
    locked_ = false;
    unlock->SetActive(false);
    if (!generator) throw std::logic_error("a gate was passed but the run has no task generator");
    generator->Generate(ComplexityAt(camPos.z));
    const GameType kind = generator->gameType();
    const std::string& c = generator->correctText().value();
    if (kind == GameType::Color) {
        task->faceColor = OptionColor(c, kOptionSaturation, kOptionValue);
        WriteColourTask(task->text, c, ColourAssistOn(world().prefs()));
    } else {
        task->text = c;
    }
    switch (kind) {
        case GameType::Text:
            task->fontSize = 0.8f;
            break;
        case GameType::Color:
            task->fontSize = 1.5f;
            break;
        case GameType::Symbol:
            task->fontSize = 1;
            break;
    }
    unlock->SetActive(true);
}

// ---------------------------------------------------------------- pause, loss and continue

void SwipeController::Pause(bool die, bool recover) {
    SaveLoad::Instance->Save();
    if (die) {
        lost_ = true;
        speed_ = 0;
        tracks_[1]->mute = true;
        pause->SetActive(false);
        healthPanel->SetActive(false);
        StartCoroutine(OpenPause());
        return;
    }
    if (recover) {
        lost_ = false;
        anim->SetInteger("Enemy", 0);
        health = 100;
        back->SetActive(true);
        shop->SetActive(false);
        CloseContin();
        if (feedback) feedback->Continue();
        if (result) result->Hide();
        Stop(false);
    }
}

void SwipeController::Stop(bool set) {
    pause->SetActive(!set);
    speed_ = set ? 0 : kRunSpeed;
    tracks_[0]->mute = set;
    tracks_[1]->mute = set;
    menuPanel->SetActive(set);
    healthPanel->SetActive(!set);
    task->SetEnabled(!set);
}

Routine SwipeController::OpenPause() {
    co_await WaitForSeconds{2};
    IPreferences& prefs = world().prefs();
    const int best = prefs.GetInt(keys::kBest);
    const int sc = ParseShownInt(score->text);

    IAdService* ads = world().services().ads;
    const bool videoReady = ads && ads->isLoaded(AdType::RewardedVideo);
    if (videoReady && played != 1) {
        contin[0]->SetActive(true);
        contin[1]->SetActive(true);
    } else {
        AwardMedal(sc, best);
    }

    RecordBest(sc, best);
    if (result) result->ShowLost(sc, best);
    back->SetActive(false);
    shop->SetActive(true);
    menuPanel->SetActive(true);
    // Runs 4, 8, 12, ...; a run that never read its count (0) is not one of them.
    if (played > 0 && played % 4 == 0) StartCoroutine(requireRate());
}

void SwipeController::AwardMedal(int sc, int best) {
    IPreferences& prefs = world().prefs();
    const MedalsHeld held{prefs.GetInt(keys::kBronze), prefs.GetInt(keys::kSilver),
                          prefs.GetInt(keys::kGold)};
    const Medal medal = AwardFor(sc, best, held, played == 1);
    if (medal != Medal::None) {
        const MedalSlot slot = SlotOf(medal);
        contin[0]->SetActive(true);
        contin[slot.piece]->SetActive(true);
        prefs.SetInt(slot.key, prefs.GetInt(slot.key) + MedalWorth(medal));
    }
    static_cast<void>(prefs.Save());  // a failed write stays pending for the next Save
}

void SwipeController::CloseContin() {
    // Hides every piece, since which ones were shown is not recorded.
    for (GameObject* piece : contin) piece->SetActive(false);
}

// ---------------------------------------------------------------- what the others ask

void SwipeController::LockLanes() {
    locked_ = true;
    // The hint spoke of the task that has just closed.
    if (hint_ != Hint::None) EndHint();
}

void SwipeController::EaseToStop(float k) {
    speed_ = Mathf::Lerp(speed_, 0, k);
}

void SwipeController::StopRunning() {
    speed_ = 0;
}

void SwipeController::Shake(bool on) {
    Hold(on, world().time().frameCount, shaking_, shakeHeld_);
}

void SwipeController::MuteTrack(size_t i, bool mute) {
    Hold(mute, world().time().frameCount, tracks_.at(i)->mute, muteHeld_.at(i));
}

// Ends quietly without a service, without a request or on a reported error. The local shared
// pointer keeps the request alive across the wait, and its info is read only after the error
// check.
Routine SwipeController::requireRate() {
    IReviewService* review = world().services().review;
    if (!review) co_return;
    std::shared_ptr<ReviewRequest> request = review->RequestReviewFlow();
    if (!request) co_return;
    co_await request;
    if (request->error != ReviewErrorCode::NoError) co_return;
    co_await review->LaunchReviewFlow(request->info);
}

}  // namespace dl

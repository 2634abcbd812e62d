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
#include "meta/SaveLoad.h"
#include "monsters/CardAnalyzer.h"
#include "run/HitFeedback.h"
#include "run/ResultBoard.h"
#include "tasks/EnemyGenerator.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"

namespace dl {

Ref<SwipeController> SwipeController::Instance;

namespace {

constexpr float kSwipeThreshold = 0.04f;  // in screen widths
constexpr float kEndSpeed = 2.5f;
constexpr float kEndScreenZ = 4040;
constexpr int kMedkitItem = 0;
constexpr int kCoinItem = 1;

// Into `text`, reusing its storage: the per-frame score must not allocate.
void WriteNumber(std::string& text, int64_t value) {
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    text.assign(buf, p);
}

int ParseShownInt(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size())
        throw std::runtime_error("the score text \"" + text + "\" is not a whole number");
    return v;
}

}  // namespace

// ---------------------------------------------------------------- set-up and per-frame step

void SwipeController::Awake() {
    if (!Instance) {
        Instance = this;
        Runner::Instance = this;
    }
    anim = GetComponentInChildren<Animator>(true);
    asrc.clear();
    gameObject().GetComponents(asrc);
    health = 100;
    shake = false;
    IPreferences& prefs = world().prefs();
    WriteNumber(bestScore->text, prefs.GetInt(keys::kBest));
    task = unlock->GetComponent<TextMesh>();
    // A damaged save ends the set-up here: no coin text, no tutorial, `played` stays 0.
    SaveLoad::Instance->Load();
    ShowCoins();
    played = prefs.GetInt(keys::kPlayed);
    if (played == 1) StartCoroutine(Tutorial());
}

Routine SwipeController::Tutorial() {
    co_await WaitForSeconds{2};
    forwardSpeed = 0;
    tutorial->SetActive(true);
}

void SwipeController::Update() {
    const Time& time = world().time();
    camPos = transform().position();

    if (end) {
        forwardSpeed = Mathf::Lerp(forwardSpeed, kEndSpeed, 0.2f);
        ScreenFilter& filter = *ScreenFilter::Instance;
        filter.Blur = false;
        filter.Bloom = true;
        filter.BloomAmount = Mathf::Lerp(filter.BloomAmount, 15, 0.005f);
        if (camPos.z > kEndScreenZ && !ending->activeSelf()) ShowEnding();
    }

    if (!locking) FindDestination();

    if (forwardSpeed != 0) {
        const double R = time.realtimeSinceStartup;
        const double L = time.timeSinceLevelLoad;
        // The turn read back first, then the bob and the sway, which do not wait for it: the three
        // long waits of the frame run side by side instead of one after another. Moving the rig
        // leaves its turn as it is, so it reads the same before the move as after it.
        const float e = transform().rotation().eulerZ();
        const float bob = static_cast<float>(std::cos(R * forwardSpeed * 2.95));
        const float sway = static_cast<float>(std::sin(R * 7.5));
        Vector3 p = transform().position();
        float k = 0;
        if (shake) k = world().random().Range(0.01f, 0.05f) * static_cast<float>(std::sin(L * 100));
        Vector3 next;
        next.x = Mathf::Lerp(p.x, destination, 0.288f);
        next.y = Mathf::Lerp(p.y, vertPos, 0.25f) + 0.02f * bob + k;
        next.z = p.z + forwardSpeed * time.deltaTime;
        transform().SetPosition(next);
        float roll = Mathf::LerpAngle(e, (destination - next.x) * 30, time.deltaTime * 4) +
                     sway * forwardSpeed * 0.029f;
        transform().SetRotation(Quaternion::AngleAxis(roll, {0, 0, 1}));  // Euler(0, 0, roll), one axis
    }

    s = Mathf::Round(camPos.z / 40);
    ShowScore();
    HealthCheck();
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
        if (std::fabs(d.x) > std::fabs(d.y)) {
            if (d.x > 0 && destination != lanes::kRightX) {
                direction = 1;
            } else if (d.x < 0 && destination != lanes::kLeftX) {
                if (played == 1 && tutorial->activeSelf()) {
                    tutorial->SetActive(false);
                    forwardSpeed = kRunSpeed;
                }
                direction = -1;
            }
        }
        // One press, one swipe: a blocked or mostly vertical one is used up too.
        tap = false;
    }
    destination += direction * lanes::kWidth;
}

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
        if (locking) IssueTask();
    } else if (touched.CompareTag("End")) {
        end = true;
        asrc[0]->Stop();
        asrc[0]->clip = endSound[3];
        asrc[0]->Play();
        asrc[1]->mute = true;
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
    locking = false;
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
        forwardSpeed = 0;
        asrc[1]->mute = true;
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
    forwardSpeed = set ? 0 : kRunSpeed;
    asrc[0]->mute = set;
    asrc[1]->mute = set;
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
        const float r = std::sqrt(static_cast<float>(sc));
        // In 64 bits: both come from the preferences, and a hand-edited file must not overflow this.
        const int64_t margin = int64_t{sc} - best;
        auto award = [&](const char* key, int add, int piece) {
            contin[0]->SetActive(true);
            contin[static_cast<size_t>(piece)]->SetActive(true);
            prefs.SetInt(key, prefs.GetInt(key) + add);
        };
        if ((best > 40 || margin >= 16) && r > static_cast<float>(prefs.GetInt(keys::kGold)))
            award(keys::kGold, 3, 4);
        else if ((best > 20 || margin >= 11) && r > static_cast<float>(prefs.GetInt(keys::kSilver)))
            award(keys::kSilver, 2, 3);
        else if ((best > 10 || margin >= 6) && r > static_cast<float>(prefs.GetInt(keys::kBronze)))
            award(keys::kBronze, 1, 2);
        else if (played == 1)
            award(keys::kBronze, 1, 2);
        static_cast<void>(prefs.Save());  // a failed write stays pending for the next Save
    }

    RecordBest(sc, best);
    if (result) result->ShowLost(sc, best);
    back->SetActive(false);
    shop->SetActive(true);
    menuPanel->SetActive(true);
    // Runs 4, 8, 12, ...; a run that never read its count (0) is not one of them.
    if (played > 0 && played % 4 == 0) StartCoroutine(requireRate());
}

void SwipeController::CloseContin() {
    for (GameObject* piece : contin) piece->SetActive(false);
}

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

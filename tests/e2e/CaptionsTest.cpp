// The sounds' captions, played through the whole game: off unless the player switches them on, then
// each monster's approach written on the side it comes from, a scare's reveal and catch written as
// they are heard, and never over the task or its lane options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ui/CaptionTexts.h"
#include "content/ui/Captions.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/PrefKeys.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "monsters/AllClips.h"
#include "run/SwipeController.h"
#include "sound/MonsterVoice.h"
#include "tasks/Tile.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Records.h"

namespace dl {
namespace {

struct Line {
    std::string text;
    float x = 0;  // the plate's offset across the band: its side
    UIRectF rect;
};

std::vector<Line> LinesShown(World& w) {
    std::vector<Line> lines;
    const Captions* band = w.FindObjectOfType<Captions>();
    if (!band) return lines;
    for (const Captions::Row& row : band->rows)
        if (row.plate->activeInHierarchy())
            lines.push_back({row.text->text, row.rect->anchoredPosition.x, w.ui().RectOf(*row.rect)});
    return lines;
}

int SideOfLine(const Line& l) {
    return l.x < 0 ? -1 : l.x > 0 ? 1 : 0;
}

// Where a point of the world shows, in the UI's reference units; none when behind the eye.
std::optional<Vector2> OnScreen(World& w, const Camera& cam, Vector3 p) {
    const Vector3 v = cam.transform().InverseTransformPoint(p);
    if (v.z < 0.5f) return std::nullopt;
    const int width = w.input().screenWidth(), height = w.input().screenHeight();
    const float t = std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180);
    const float ndcX = v.x / (v.z * t * static_cast<float>(width) / static_cast<float>(height));
    const float ndcY = v.y / (v.z * t);
    const Vector2 px{(ndcX + 1) * 0.5f * static_cast<float>(width),
                     (1 - ndcY) * 0.5f * static_cast<float>(height)};
    return w.ui().ToReference(px, width, height);
}

bool Overlaps(const UIRectF& r, Vector2 lo, Vector2 hi) {
    return lo.x < r.x + r.w && hi.x > r.x && lo.y < r.y + r.h && hi.y > r.y;
}

// The screen box of a world box around `centre`, as wide and high as `half` each way.
std::optional<std::pair<Vector2, Vector2>> BoxOnScreen(World& w, const Camera& cam, Vector3 centre,
                                                       Vector3 right, Vector3 up, Vector2 half) {
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            const auto p = OnScreen(w, cam, centre + right * (sx * half.x) + up * (sy * half.y));
            if (!p) return std::nullopt;
            lo = {std::fmin(lo.x, p->x), std::fmin(lo.y, p->y)};
            hi = {std::fmax(hi.x, p->x), std::fmax(hi.y, p->y)};
        }
    return std::make_pair(lo, hi);
}

// What a run showed and heard, frame by frame.
struct Watched {
    int captionedStarts = 0;  // sources and one-shots started whose clip has a line
    int framesWithLines = 0;
    size_t mostLines = 0;
    std::set<std::string> texts;  // every line shown
    std::set<std::string> heard;  // every captioned clip started
    std::vector<std::string> faults;
    std::map<int, int> approachesBySide;  // monsters' approaches checked, by side
};

// Plays a run with `id` alone unlocked (or the starting kinds) for `frames`, looking after every
// frame: each monster approach that starts must show its line on its side the frame after, and no
// line may cover the task banner or a lane label the runner is still coming up to. The autopilot
// plays it, or the runner steps into a wrong lane at the first door and waits there for the scare.
Watched PlayWatching(bool captionsOn, const char* id, long long frames, bool intoTheScare = false) {
    // The seed whose clown comes back for the runner, screaming.
    testing::GameHarness h(intoTheScare ? 2 : 1);
    Watched seen;
    std::map<const AudioSource*, unsigned> plays;
    size_t shots = 0;
    std::vector<std::pair<std::string, int>> expected;  // lines due after this frame, with their side
    h.driver.SetStepper([&](World& w) {
        w.Step();
        const std::vector<Line> lines = LinesShown(w);
        for (const auto& [text, side] : expected) {
            bool found = false;
            for (const Line& l : lines) found |= l.text == text && SideOfLine(l) == side;
            if (!found) seen.faults.push_back(text + " not shown on side " + std::to_string(side));
            ++seen.approachesBySide[side];
        }
        expected.clear();
        if (!lines.empty()) ++seen.framesWithLines;
        seen.mostLines = std::max(seen.mostLines, lines.size());
        for (const Line& l : lines) seen.texts.insert(l.text);

        const Camera* cam = nullptr;
        for (Camera* c : w.FindObjectsOfType<Camera>()) cam = c;
        if (cam && !lines.empty()) {
            std::vector<std::pair<std::string, std::pair<Vector2, Vector2>>> task;
            if (GameObject* plate = w.Find("TaskPlate")) {
                const Transform& t = plate->transform();
                if (auto box = BoxOnScreen(w, *cam, t.position(), t.right(), t.rotation() * Vector3{0, 1, 0},
                                           {0.925f, 0.15f}))
                    task.push_back({"the task banner", *box});
            }
            for (Tile* tile : w.FindObjectsOfType<Tile>())
                for (size_t i = 0; i < tile->texts.size() && i < tile->text.size(); ++i) {
                    GameObject* label = tile->texts[i];
                    if (!label->activeInHierarchy() || tile->text[i]->text.empty()) continue;
                    const Vector3 at = label->transform().position();
                    // Read while it is ahead; one the runner is passing through is already chosen.
                    if (cam->transform().InverseTransformPoint(at).z < 5) continue;
                    if (auto box = BoxOnScreen(w, *cam, at, {1, 0, 0}, {0, 1, 0}, {0.35f, 0.35f}))
                        task.push_back({"lane label " + tile->text[i]->text, *box});
                }
            for (const auto& [what, box] : task)
                for (const Line& l : lines)
                    if (Overlaps(l.rect, box.first, box.second))
                        seen.faults.push_back(l.text + " covers " + what);
        }

        const float camX = cam ? cam->transform().position().x : 0;
        const bool inALane = std::fabs(camX - lanes::X(lanes::Of(camX))) < 0.3f;
        for (const AudioSource* s : w.audio().sources()) {
            unsigned& before = plays[s];
            const bool started = s->plays() != before && s->isPlaying();
            before = s->plays();
            if (!started || !content::CaptionFor(s->clip->name)) continue;
            ++seen.captionedStarts;
            seen.heard.insert(s->clip->name);
            const MonsterVoice* voice = s->gameObject().GetComponent<MonsterVoice>();
            if (!voice || s->clip != voice->approach || !inALane) continue;
            const int apart = lanes::Of(s->transform().position().x) - lanes::Of(camX);
            const int side = apart < 0 ? -1 : apart > 0 ? 1 : 0;
            if (captionsOn) expected.push_back({content::CaptionFor(s->clip->name), side});
        }
        for (; shots < w.audio().count(); ++shots)
            if (const AudioClip* c = w.audio().recent(w.audio().count() - 1 - shots).clip;
                c && content::CaptionFor(c->name)) {
                ++seen.captionedStarts;
                seen.heard.insert(c->name);
            }
    });
    h.driver.SetStartScene(1);
    h.driver.SetAutoplay(!intoTheScare);
    std::string script = "pref played 3\n";
    if (id) script += "pref data " + testing::UnlockingRecord({id}) + "\n";
    if (captionsOn) script += "pref captions 1\n";
    h.Run(script + "frames 1");
    if (intoTheScare) {
        SwipeController* r = SwipeController::Instance.get();
        if (!r) return seen;
        auto open = [&] { return !r->locking && r->generator && r->generator->direction(); };
        if (!h.StepUntil(600, open, "the first task")) return seen;
        const LanePattern& task = *r->generator->direction();
        int lane = lanes::Of(r->destination);
        const int wrong = task[static_cast<size_t>(lane)] == 0 ? lane : task[0] == 0 ? 0 : 2;
        for (; lane != wrong; lane += wrong < lane ? -1 : 1)
            h.Run(wrong < lane ? "swipe left" : "swipe right");
    }
    h.Run("frames " + std::to_string(frames));
    return seen;
}

TEST(Captions, OffByDefaultNothingIsWrittenWhileTheRunSoundsOn) {
    const Watched w = PlayWatching(false, nullptr, 60 * 40);
    EXPECT_GT(w.captionedStarts, 10) << "the run should have sounded with lines to write";
    EXPECT_EQ(w.framesWithLines, 0);
}

TEST(Captions, OnEachApproachIsWrittenOnItsSideAndNeverOverTheTask) {
    const Watched w = PlayWatching(true, nullptr, 60 * 60);
    for (const std::string& f : w.faults) ADD_FAILURE() << f;
    // The autopilot takes the right lane, the monsters come out of the others: both sides heard.
    EXPECT_TRUE(w.approachesBySide.count(-1) || w.approachesBySide.count(1));
    EXPECT_GT(w.approachesBySide.size(), 1u) << "approaches were heard from one side only";
    EXPECT_LE(w.mostLines, Captions::kRows);
    EXPECT_GT(w.mostLines, 1u);
    EXPECT_TRUE(w.texts.count("[door creaks]"));
}

TEST(Captions, AScareInTheRunnersLaneIsWrittenAsItRevealsItselfAndCatches) {
    struct Case {
        const char* id;
        std::vector<const char*> clips;
    };
    const Case cases[] = {
        {"sirenhead", {"siren_call", "siren_reveal"}},
        {"mum", {"mum_flash", "mum_scream"}},
        {"penywise", {"clown_laugh", "clown_scream"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Long enough for the flashes' last one, which catches the runner at 11 s.
        const Watched w = PlayWatching(true, c.id, 60 * 16, true);
        for (const char* clip : c.clips) EXPECT_TRUE(w.heard.count(clip)) << clip << " never heard";
        for (const std::string& clip : w.heard)
            EXPECT_TRUE(w.texts.count(content::CaptionFor(clip))) << clip << " heard, never shown";
        for (const std::string& f : w.faults) ADD_FAILURE() << f;
    }
}

TEST(Captions, EveryClipOfARunButTheMusicHasALineShortEnoughToReadAtAGlance) {
    std::set<std::string> unsaid = {"run_track",  "heartbeat",  "end_track",   "sting",
                                    "run_start",  "click",      "pack_open",   "page_turn",
                                    "menu_theme", "pack_close", "run_strings", "run_drums"};
    for (const AudioClip* clip : clips::All()) {
        const char* text = content::CaptionFor(clip->name);
        if (unsaid.count(clip->name)) {
            EXPECT_EQ(text, nullptr) << clip->name;
            continue;
        }
        ASSERT_NE(text, nullptr) << clip->name << " has no caption";
        EXPECT_LE(std::string(text).size(), 24u) << text;
        EXPECT_EQ(text[0], '[') << text;
    }
    for (const content::CaptionText& c : content::CaptionTexts())
        EXPECT_NE(clips::ByName(c.clip), nullptr) << c.clip << " is captioned but no clip has that name";
}

TEST(Captions, TheSwitchIsReachedByThePadOnTheSettingsPageFlipsAndIsKept) {
    testing::GameHarness h(1);
    h.Run("frames 5\nclick Settings\nframes 2");
    World& w = h.world();
    UIFocus* focus = w.FindObjectOfType<UIFocus>();
    ASSERT_NE(focus, nullptr);
    // Up from the way back, the switches in the page's order, this one between the calm effects
    // and full screen.
    std::vector<std::string> visited;
    for (int i = 0; i < 8 && (visited.empty() || visited.back() != "ReducedEffects"); ++i) {
        h.Run("key pad-up\nframes 2");
        ASSERT_NE(focus->focused(), nullptr);
        visited.push_back(focus->focused()->gameObject().name);
    }
    const auto at = std::find(visited.begin(), visited.end(), "Captions");
    ASSERT_NE(at, visited.end());
    ASSERT_NE(at, visited.begin());
    EXPECT_EQ(*(at - 1), "FullScreen");
    ASSERT_NE(at + 1, visited.end());
    EXPECT_EQ(*(at + 1), "ReducedEffects");

    h.Run("key pad-down\nframes 2");
    ASSERT_EQ(focus->focused()->gameObject().name, "Captions");
    auto label = [&] {
        return w.Find("Captions")->transform().GetChild(0)->gameObject().GetComponent<UIText>()->text;
    };
    EXPECT_EQ(label(), "Captions off");
    EXPECT_EQ(h.prefs.GetInt(keys::kCaptions, -1), -1) << "nothing is kept until the player chooses";
    for (int on : {1, 0}) {
        h.Run("key pad-a\nframes 2");
        EXPECT_EQ(h.prefs.GetInt(keys::kCaptions, -1), on);
        EXPECT_EQ(label(), on ? "Captions on" : "Captions off");
    }
}

}  // namespace
}  // namespace dl

// The real game in the window, judged by what a player sees: the task and the lane options of each
// task kind at a gate, the HUD during a run, the result screen of a lost run and the shop over it,
// and the command line that writes the screenshots.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "art/Palette.h"
#include "corridor/IGenerator.h"
#include "corridor/Lanes.h"
#include "meta/SaveLoad.h"
#include "tasks/Hue.h"
#include "tasks/Tile.h"

namespace dl::test {
namespace {

// The pixels that one element adds to the picture: drawn with it, and again without it.
struct Contribution {
    long pixels = 0;
    float cx = 0, cy = 0;
    std::vector<Rgb> colours;  // as drawn, where it made a difference
};

Contribution Compare(const sdl::PngImage& with, const sdl::PngImage& without) {
    Contribution c;
    double sx = 0, sy = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            Rgb a = PixelAt(with, x, y), b = PixelAt(without, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
            ++c.pixels;
            sx += x, sy += y;
            c.colours.push_back(a);
        }
    if (c.pixels) c.cx = static_cast<float>(sx / c.pixels), c.cy = static_cast<float>(sy / c.pixels);
    return c;
}

template <class F>
double ShareOf(const Contribution& c, F pass) {
    long n = 0;
    for (Rgb p : c.colours) n += pass(p) ? 1 : 0;
    return c.pixels ? static_cast<double>(n) / static_cast<double>(c.pixels) : 0.0;
}

auto HueOf(float hue, float minSaturation = 0.5f) {
    return [hue, minSaturation](Rgb p) {
        Hsv h = ToHsv(p);
        return h.s > minSaturation && h.v > 0.15f && HueDistance(h.h, hue) < 0.04f;
    };
}
bool Light(Rgb p) {
    Hsv h = ToHsv(p);
    return h.v > 0.4f && h.s < 0.25f;
}

std::string TaskName(const IGenerator& g) {
    if (g.gameType() == GameType::Color) return "colour";
    if (g.gameType() == GameType::Text) return "phrase";
    const std::string& c = *g.correctText();
    return !c.empty() && std::isdigit(static_cast<unsigned char>(c[0])) ? "number" : "letter";
}

// The first task of a run is issued and the lanes are open: what the player reads at the gate.
bool AtFirstGate() {
    SwipeController* r = SwipeController::Instance.get();
    return r && r->generator && r->generator->correctText() && !r->locking && r->task &&
           !r->task->text.empty();
}

// The tile whose labels the runner is heading for.
Tile* NextTile(World& world) {
    const float z = SwipeController::Instance->camPos.z;
    Tile* best = nullptr;
    for (Tile* t : world.FindObjectsOfType<Tile>()) {
        if (t->texts.size() < 3 || !t->texts[0]->activeSelf()) continue;
        float tz = t->texts[0]->transform().position().z;
        if (tz > z && (!best || tz < best->texts[0]->transform().position().z)) best = t;
    }
    return best;
}

// A seed whose run plays this task kind, found the way the game draws it.
uint64_t SeedFor(const std::string& kind) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        MemoryPreferences prefs;
        prefs.SetInt("played", 5);
        Game game(prefs);
        game.world().random().Seed(seed);
        HeadlessDriver d(game);
        std::ostringstream out;
        d.RunScriptText("frames 5\nclick Start\n", out);
        if (d.StepUntil(900, AtFirstGate) && TaskName(*SwipeController::Instance->generator) == kind)
            return seed;
    }
    ADD_FAILURE() << "no seed plays a " << kind << " run";
    return 1;
}

class GameScreens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { DL_NEED_DISPLAY(); }
};

TEST_P(GameScreens, AtAGateTheTaskAndTheLaneOptionsShowInTheirColours) {
    const std::string kind = GetParam();
    GameWindow g(SeedFor(kind));
    ASSERT_TRUE(g.StartRun());
    ASSERT_TRUE(g.Until(900, AtFirstGate));
    g.driver().Step(120);  // two seconds into the open window: the options clear of the fog
    SwipeController& runner = *SwipeController::Instance;
    const IGenerator& gen = *runner.generator;
    ASSERT_EQ(TaskName(gen), kind);
    const sdl::PngImage shot = g.Picture(kind);

    // The task, on the banner before the eyes.
    // The glyphs made all but clear, so the plate they stand on stays as it was.
    const Color32 taskFace = runner.task->faceColor;
    runner.task->faceColor.a = 1;
    Contribution task = Compare(shot, g.Picture(kind + "-no-task"));
    runner.task->faceColor = taskFace;
    // A single letter at the banner's size covers a few hundred pixels.
    EXPECT_GT(task.pixels, 150) << "the task '" << runner.task->text << "' is not on screen";
    const Vector2 banner = g.OnScreen(runner.task->transform().position());
    EXPECT_NEAR(task.cx, banner.x, 540 * 0.25);
    EXPECT_NEAR(task.cy, banner.y, 960 * 0.15);
    const std::string& correct = *gen.correctText();
    if (kind == "colour")
        EXPECT_GT(ShareOf(task, HueOf(*ParseHue(correct.substr(1)))), 0.8) << correct;
    else
        EXPECT_GT(ShareOf(task, Light), 0.8) << correct;

    // The options, each over its own lane; a phrase run leaves the labels empty.
    Tile* tile = NextTile(g.world());
    ASSERT_NE(tile, nullptr);
    for (int lane = 0; lane < 3; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        GameObject& label = *tile->texts[static_cast<size_t>(lane)];
        // The glyph made all but clear, so the plate it stands on stays as it was.
        TextMesh& glyph = *tile->text[static_cast<size_t>(lane)];
        const Color32 face = glyph.faceColor;
        glyph.faceColor.a = 1;
        Contribution c = Compare(shot, g.Picture(kind + "-no-label-" + std::to_string(lane)));
        glyph.faceColor = face;
        if (kind == "phrase") {
            EXPECT_EQ(c.pixels, 0);
            continue;
        }
        const std::string& option = *(*gen.text())[static_cast<size_t>(lane)];
        // A single letter over a far lane, in the widened portrait view, covers some 80 pixels.
        EXPECT_GT(c.pixels, 60) << "option '" << option << "' is not on screen";
        const Vector3 at = label.transform().position();
        const float laneX = lanes::X(lane);
        EXPECT_GT(c.cx, g.OnScreen(Vector3{laneX - 1.25f, at.y, at.z}).x) << option;
        EXPECT_LT(c.cx, g.OnScreen(Vector3{laneX + 1.25f, at.y, at.z}).x) << option;
        if (kind == "colour")
            // On a light plate the glyph's blended edges are paler, still of its hue.
            EXPECT_GT(ShareOf(c, HueOf(*ParseHue(option.substr(1)), 0.2f)), 0.8) << option;
        else  // small glyphs: their blended edges are a good part of what they change
            EXPECT_GT(ShareOf(c, Light), 0.7) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(EachTaskKind, GameScreens, ::testing::Values("colour", "number", "phrase", "letter"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GameScreens, TheHudShowsScoreCoinsAndTheHealthLeftAfterAHit) {
    DL_NEED_DISPLAY();
    GameWindow g(SeedFor("colour"));
    ASSERT_TRUE(g.StartRun());
    // Straight on, never swiping: the first wrong lane costs health.
    ASSERT_TRUE(g.Until(3000, [] {
        SwipeController* r = SwipeController::Instance.get();
        return r && r->health > 0 && r->health < 100 && r->s >= 1 &&
               std::fabs(r->healthBar->fillAmount - r->health / 100) < 0.01f;
    }));
    SwipeController& r = *SwipeController::Instance;
    const sdl::PngImage shot = g.Picture("hud");

    for (UIText* text : {r.score, r.coins, r.bestScore}) {
        SCOPED_TRACE("'" + text->text + "'");
        text->SetEnabled(false);
        Contribution c = Compare(shot, g.Picture("hud-without"));
        text->SetEnabled(true);
        EXPECT_GT(c.pixels, 50);
        GameWindow::Box box = g.OnScreen(*text->GetComponent<UIRect>());
        EXPECT_GT(c.cx, box.x0);
        EXPECT_LT(c.cx, box.x1);
        EXPECT_GT(c.cy, box.y0);
        EXPECT_LT(c.cy, box.y1);
        EXPECT_GT(ShareOf(c, Light), 0.8);
    }

    // The bar is red as far as the health left, dark beyond.
    GameWindow::Box bar = g.OnScreen(*r.healthBar->GetComponent<UIRect>());
    const float fill = r.healthBar->fillAmount;
    const int mid = (bar.y0 + bar.y1) / 2;
    auto red = [](Rgb p) { return p.r > 150 && p.g < 50 && p.b < 50; };
    for (float f : {0.05f, fill * 0.5f, fill - 0.05f})
        EXPECT_TRUE(red(PixelAt(shot, bar.x0 + int((bar.x1 - bar.x0) * f), mid))) << f;
    for (float f : {fill + 0.05f, (1 + fill) * 0.5f, 0.95f})
        EXPECT_FALSE(red(PixelAt(shot, bar.x0 + int((bar.x1 - bar.x0) * f), mid))) << f;
}

TEST(GameScreens, ALostRunEndsOnTheResultScreen) {
    DL_NEED_DISPLAY();
    GameWindow g(SeedFor("number"));
    ASSERT_TRUE(g.StartRun());
    ASSERT_TRUE(g.Until(6000, [] {
        SwipeController* r = SwipeController::Instance.get();
        return r && r->menuPanel->activeSelf() && !r->back->activeSelf();
    }));
    SwipeController& r = *SwipeController::Instance;
    const sdl::PngImage shot = g.Picture("result");

    // The restart button in its colour, with its label on it.
    GameObject* restart = g.world().Find("Restart");
    ASSERT_NE(restart, nullptr);
    GameWindow::Box b = g.OnScreen(*restart->GetComponent<UIRect>());
    const Rgb button{int(palette::kUiButton.r * 255 + 0.5f), int(palette::kUiButton.g * 255 + 0.5f),
                     int(palette::kUiButton.b * 255 + 0.5f)};
    EXPECT_TRUE(Near(PixelAt(shot, b.x0 + 4, b.y0 + 4), button, 3));
    EXPECT_TRUE(Near(PixelAt(shot, b.x1 - 4, b.y1 - 4), button, 3));
    EXPECT_GT(Share(shot, b.x0, b.y0, b.x1, b.y1, Light), 0.05);
    // The pause button is gone: the run is over.
    GameWindow::Box p = g.OnScreen(*r.pause->GetComponent<UIRect>());
    const Rgb quiet{int(palette::kUiButtonQuiet.r * 255 + 0.5f), int(palette::kUiButtonQuiet.g * 255 + 0.5f),
                    int(palette::kUiButtonQuiet.b * 255 + 0.5f)};
    EXPECT_FALSE(Near(PixelAt(shot, p.x0 + 4, p.y0 + 4), quiet, 6));

    // The shop over it: the band it leaves at the top shows the balance, on the shop's colour, and
    // nothing of the result frame that reaches up into it.
    g.Script("click Shop\nframes 5");
    const sdl::PngImage shop = g.Picture("result-shop");
    const GameWindow::Box screen = g.OnScreen(*g.world().Find("ShopScreen")->GetComponent<UIRect>());
    const GameWindow::Box frame = g.OnScreen(*r.contin[0]->GetComponent<UIRect>());
    ASSERT_TRUE(r.contin[0]->activeSelf());
    ASSERT_LT(frame.y0, screen.y0 - 4);
    // Left of the balance's plate, which covers the frame's corner.
    const GameWindow::Box plate = g.OnScreen(*g.world().Find("BalancePlate")->GetComponent<UIRect>());
    auto backing = [](Rgb p) { return Near(p, Rgb{13, 9, 11}, 3); };
    EXPECT_GT(
        Share(shop, frame.x0 + 2, frame.y0 + 2, std::min(frame.x1, plate.x0) - 2, screen.y0 - 2, backing),
        0.98);
    UIText& balance = *g.world().Find("Balance")->GetComponent<UIText>();
    EXPECT_EQ(balance.text, std::to_string(SaveLoad::Instance->gamedata->Balance()));
    balance.SetEnabled(false);
    const Contribution digits = Compare(shop, g.Picture("result-shop-without"));
    balance.SetEnabled(true);
    const GameWindow::Box at = g.OnScreen(*balance.GetComponent<UIRect>());
    EXPECT_GT(digits.pixels, 50);
    EXPECT_GT(digits.cx, at.x0);
    EXPECT_LT(digits.cx, at.x1);
    EXPECT_GT(ShareOf(digits, Light), 0.8);
}

// The executable itself: --script with --screenshot, --autoplay with --frames, --bench-frames.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { DL_NEED_DISPLAY(); }
    static int Run(const std::string& args, std::string* out = nullptr) {
        // The game unloads its GL driver on the way out: its leaks and threads can be neither named
        // nor told apart then, and this is about the command line, not the driver.
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0 " +
                                std::string(DL_GAME_BINARY) + " --memory-prefs " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[512];
        std::string text;
        while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        int status = pclose(p);
        if (out) *out = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(CommandLine, ScriptedRunWritesTheResultScreen) {
    const std::string script = TempPath("lose.txt"), png = TempPath("lose.png");
    std::ofstream(script) << "pref played 5\nframes 5\nclick Start\nframes 3000\n";
    std::string out;
    ASSERT_EQ(Run("--seed " + std::to_string(SeedFor("number")) + " --script " + script +
                      " --frames 100000 --screenshot " + png,
                  &out),
              0)
        << out;
    sdl::PngImage img;
    ASSERT_TRUE(Done(img.Read(png)));
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    // The result screen's red buttons.
    auto button = [](Rgb p) { return Near(p, Rgb{115, 18, 15}, 4); };
    EXPECT_GT(Share(img, 0, 0, img.width, img.height, button), 0.03);
}

// Without --frames too: the script's own end is the run's length, so its picture repeats.
TEST_F(CommandLine, AScriptedPictureIsTheSameEveryTime) {
    const std::string script = TempPath("gate.txt");
    std::ofstream(script) << "pref played 3\nframes 5\nclick Start\nframes 90\n";
    std::vector<uint8_t> pictures[2];
    for (auto& picture : pictures) {
        const std::string png = TempPath("gate.png");
        std::string out;
        ASSERT_EQ(Run("--seed 1 --script " + script + " --screenshot " + png, &out), 0) << out;
        sdl::PngImage img;
        ASSERT_TRUE(Done(img.Read(png)));
        picture = img.rgb;
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST_F(CommandLine, AutoplayAndBenchmark) {
    const std::string png = TempPath("autoplay.png");
    std::string out;
    ASSERT_EQ(Run("--seed 5 --autoplay --frames 400 --screenshot " + png, &out), 0) << out;
    sdl::PngImage img;
    ASSERT_TRUE(Done(img.Read(png)));
    EXPECT_EQ(img.width, 540);
    ASSERT_EQ(Run("--seed 5 --bench-frames 30 --size 270x480", &out), 0) << out;
    // The run as played, then with every effect at its strongest.
    EXPECT_TRUE(std::regex_search(out, std::regex(R"((^|\n)frames 30 median [0-9.]+ ms p99 [0-9.]+ ms\n)"
                                                  R"(frames 30 median [0-9.]+ ms p99 [0-9.]+ ms with every )"
                                                  R"(effect at its strongest\n$)")))
        << out;
    EXPECT_EQ(Run("--script /nonexistent/script.txt --frames 10 --screenshot " + png, &out), 2);
    EXPECT_NE(out.find("cannot read the script"), std::string::npos) << out;
}

}  // namespace
}  // namespace dl::test

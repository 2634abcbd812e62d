// The screen effects as a player sees them: frost at low health, the light at the end of the level,
// the eight grades, the invisible figure's distortion and glitch, the floor's mirror, and the
// toned-down setting that keeps flashes and motion off the screen.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameWindow.h"
#include "effects/ColourGrades.h"
#include "effects/ScreenFilter.h"
#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "platform/storage/SqlitePreferences.h"

namespace dl::test {
namespace {

int Luma(Rgb p) {
    return (299 * p.r + 587 * p.g + 114 * p.b) / 1000;
}

// Pixels of a box (fractions of the picture) where two pictures differ by more than tol.
double ChangedShare(const sdl::PngImage& a, const sdl::PngImage& b, float x0, float y0, float x1, float y1,
                    int tol = 0) {
    long n = 0, changed = 0;
    for (int y = int(y0 * a.height); y < int(y1 * a.height); ++y)
        for (int x = int(x0 * a.width); x < int(x1 * a.width); ++x, ++n)
            if (!Near(PixelAt(a, x, y), PixelAt(b, x, y), tol)) ++changed;
    return n ? double(changed) / double(n) : 0;
}

std::vector<int> Lumas(const sdl::PngImage& img, float y0) {
    std::vector<int> v;
    for (int y = int(y0 * img.height); y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) v.push_back(Luma(PixelAt(img, x, y)));
    std::sort(v.begin(), v.end());
    return v;
}

class Effects : public ::testing::Test {
protected:
    void SetUp() override { DL_NEED_DISPLAY(); }
};

// The real run, a second in, with its own post-processing.
struct RunningGame {
    GameWindow g{3};
    SwipeController* runner = nullptr;
    ScreenFilter* filter = nullptr;
    RunningGame() {
        EXPECT_TRUE(g.StartRun());
        g.driver().Step(60);
        runner = SwipeController::Instance.get();
        filter = ScreenFilter::Instance.get();
        EXPECT_NE(filter, nullptr);
        EXPECT_EQ(g.world().renderSettings().postProcessing, filter);
    }
};

TEST_F(Effects, FrostAtLowHealthCoversTheEdgesAndLeavesTheMiddleReadable) {
    RunningGame run;
    ASSERT_NE(run.filter, nullptr);
    run.runner->health = 20;
    run.g.driver().Step(60);
    ASSERT_GT(run.filter->FrostAmount, 0.47f);
    const sdl::PngImage frosted = run.g.Picture("frost");
    run.filter->FrostAmount = 0;
    const sdl::PngImage clear = run.g.Picture("no-frost");

    // Ice: much lighter than the corridor it covers, and white or blue, not the corridor's tint.
    auto iced = [&](float x0, float y0, float x1, float y1) {
        long n = 0, ice = 0;
        for (int y = int(y0 * 960); y < int(y1 * 960); ++y)
            for (int x = int(x0 * 540); x < int(x1 * 540); ++x, ++n) {
                const Rgb f = PixelAt(frosted, x, y), c = PixelAt(clear, x, y);
                if (Luma(f) > Luma(c) + 40 && f.b >= f.r) ++ice;
            }
        return double(ice) / double(n);
    };
    EXPECT_GT(iced(0, 0.3f, 0.06f, 0.9f), 0.8) << "left edge";
    EXPECT_GT(iced(0.94f, 0.3f, 1, 0.9f), 0.8) << "right edge";
    EXPECT_GT(iced(0, 0.15f, 0.1f, 0.25f), 0.9) << "upper corner, under the HUD";
    // The middle, the task's banner, the nearest lane labels and the lanes' near ends at the bottom
    // are as they were.
    EXPECT_LT(ChangedShare(frosted, clear, 0.3f, 0.3f, 0.7f, 0.7f, 4), 0.02);
    EXPECT_LT(ChangedShare(frosted, clear, 0, 0.92f, 1, 1, 4), 0.02) << "the lanes' near ends";
    const Vector2 banner = run.g.OnScreen(run.runner->task->transform().position());
    EXPECT_LT(ChangedShare(frosted, clear, banner.x / 540 - 0.15f, banner.y / 960 - 0.04f,
                           banner.x / 540 + 0.15f, banner.y / 960 + 0.04f, 4),
              0.02);
}

// Frame after frame the layer is made, and the glitch's blocks read, from the last frame's copy; on
// a still picture that must come to what a single picture makes of itself, with no effect laid on
// twice, whichever effects read the picture.
TEST_F(Effects, SteadyFramesLayTheEffectsAsASinglePictureDoes) {
    RunningGame run;
    ASSERT_NE(run.filter, nullptr);
    struct Case {
        const char* name;
        bool bloom;
        float frost, glitch;
    };
    for (const Case& c : {Case{"blur", false, 0.0f, 0.0f}, Case{"frost", false, 0.48f, 0.0f},
                          Case{"bloom", true, 0.48f, 0.0f}, Case{"glitch", true, 0.48f, 4.0f}}) {
        SCOPED_TRACE(c.name);
        run.filter->Bloom = c.bloom;
        run.filter->BloomAmount = c.bloom ? 15.0f : 0.0f;
        run.filter->Distortion = c.glitch > 0;
        run.filter->PixelGlitch = c.glitch;
        for (int i = 0; i < 3; ++i) {
            run.filter->FrostAmount = c.frost;
            run.g.app().Render();
        }
        sdl::PngImage steady, single;
        ASSERT_TRUE(Done(run.g.app().Capture(steady, true)));
        ASSERT_TRUE(Done(run.g.app().Capture(single)));
        // The window's picture and a capture's round a few pixels apart; an effect laid on twice
        // moves a tenth of the picture or more.
        EXPECT_LT(ChangedShare(steady, single, 0, 0, 1, 1, 0), 0.002);
    }
}

TEST_F(Effects, TheEndOfTheLevelWashesTheCorridorInLightWithoutClippingIt) {
    RunningGame run;
    ASSERT_NE(run.filter, nullptr);
    run.runner->end = true;
    run.g.driver().Step(900);
    ASSERT_GT(run.filter->BloomAmount, 14.0f);
    ASSERT_TRUE(run.filter->Bloom);
    ASSERT_FALSE(run.filter->Blur);
    const sdl::PngImage bright = run.g.Picture("end-bloom");
    run.filter->Bloom = false;
    const sdl::PngImage plain = run.g.Picture("end-no-bloom");

    // Below the HUD: brighter all over, yet shaded still and mostly short of white.
    const std::vector<int> b = Lumas(bright, 0.15f), p = Lumas(plain, 0.15f);
    auto mean = [](const std::vector<int>& v) {
        double s = 0;
        for (int x : v) s += x;
        return s / double(v.size());
    };
    EXPECT_GT(mean(b), mean(p) + 30);
    EXPECT_GT(b[b.size() / 2], p[p.size() / 2] + 30);
    const double white =
        double(std::count_if(b.begin(), b.end(), [](int l) { return l >= 250; })) / double(b.size());
    EXPECT_LT(white, 0.25);
    // Still shaded: the spread of the picture survives the wash (a door face fills much of it here).
    EXPECT_GT(b[b.size() * 9 / 10] - b[b.size() / 10], 25);
}

// A small scene of three grey patches lit by nothing but their own glow, under a filter with the
// eight grades and nothing else.
struct EffectsGrades : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    PostProcessing* filter = nullptr;
    static constexpr float kGreys[3] = {0.0f, 0.1f, 0.4f};

    void SetUp() override {
        DL_NEED_DISPLAY();
        world.renderSettings().ambientLight = {0, 0, 0, 1};
        auto& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>()->backgroundColor = Color::black();
        for (int i = 0; i < 3; ++i) {
            auto& patch = world.CreateObject("patch");
            patch.transform().SetPosition({(static_cast<float>(i) - 1) * 1.6f, 0, 6});
            patch.transform().SetLocalScale({1.5f, 3, 0.1f});
            const float v = kGreys[i];
            patch.AddComponent<MeshRenderer>(Shape::Box, Color::black())->emission = {v, v, v, 1};
        }
        filter = world.CreateObject("Post").AddComponent<PostProcessing>();
        filter->SourceLuts = ColourGrades();
        filter->Vignette = 0;
    }
};

TEST_F(EffectsGrades, EachGradeShiftsThePictureAsDesigned) {
    sdl::Window app(world, WindowConfigOf(540, 960));
    ASSERT_TRUE(Done(app.Open()));
    ASSERT_TRUE(app.Advance());
    auto patches = [&](const std::string& name) {
        sdl::PngImage img;
        EXPECT_TRUE(Done(app.Capture(img)));
        KeepForLooking(img, name);
        std::array<Rgb, 3> out;
        for (int i = 0; i < 3; ++i)
            out[size_t(i)] = PixelAt(img, int(Project({(i - 1) * 1.6f, 0, 6}, 60, 540, 960).x), 480);
        return out;
    };
    filter->colorGrading = false;
    const std::array<Rgb, 3> plain = patches("plain");
    for (int i = 0; i < 3; ++i) {
        const int v = int(kGreys[i] * 255 + 0.5f);
        EXPECT_TRUE(Near(plain[size_t(i)], Rgb{v, v, v}, 1)) << i;
    }
    filter->colorGrading = true;

    // What each mood does to a dark grey (d), and to the lit grey (m) and black (k) where it says so.
    struct Mood {
        const char* name;
        bool (*looks)(Rgb k, Rgb d, Rgb m);
    };
    const Mood moods[] = {
        {"lut_colour_cold", [](Rgb, Rgb d, Rgb m) { return d.b > d.r + 10 && m.b > m.r + 10; }},
        {"lut_colour_bruise", [](Rgb, Rgb d, Rgb) { return (d.r + d.b) / 2 > d.g + 8; }},
        {"lut_number_bile", [](Rgb, Rgb d, Rgb) { return d.g > d.b + 10 && d.g >= d.r; }},
        {"lut_number_rust", [](Rgb, Rgb d, Rgb) { return d.r > d.g && d.g > d.b && d.r > d.b + 15; }},
        {"lut_text_sepia",
         [](Rgb, Rgb d, Rgb) { return d.r > d.g && d.g > d.b && d.r > d.b + 8 && d.r < d.b + 20; }},
        {"lut_text_ash",
         [](Rgb k, Rgb d, Rgb) {
             return std::max({d.r, d.g, d.b}) - std::min({d.r, d.g, d.b}) <= 5 && k.g > 10;
         }},
        {"lut_letter_teal",
         [](Rgb, Rgb d, Rgb m) { return d.g > d.r + 6 && d.b > d.r + 6 && m.r > m.b + 10; }},
        {"lut_letter_blood", [](Rgb, Rgb d, Rgb) { return d.r > d.g + 15 && d.r > d.b + 15; }},
    };
    for (int32_t i = 0; i < 8; ++i) {
        const LookupTexture& grade = *filter->SourceLuts[size_t(i)];
        SCOPED_TRACE(grade.name());
        ASSERT_EQ(grade.name(), moods[i].name);
        filter->lutIndex = i;
        const std::array<Rgb, 3> got = patches(grade.name());
        // The picture is the grade's table, read as the table says...
        for (int p = 0; p < 3; ++p) {
            const Color32 want = grade.Sample({kGreys[p], kGreys[p], kGreys[p]}).to32();
            EXPECT_TRUE(Near(got[size_t(p)], Rgb{want.r, want.g, want.b}, 3))
                << p << ": " << got[size_t(p)].r << "," << got[size_t(p)].g << "," << got[size_t(p)].b;
        }
        // ...and the table is the mood it is named for.
        EXPECT_TRUE(moods[i].looks(got[0], got[1], got[2]))
            << got[1].r << "," << got[1].g << "," << got[1].b << " / " << got[2].r << "," << got[2].g << ","
            << got[2].b;
    }
}

TEST_F(Effects, DistortionAndGlitchBendThePictureOnlyWhileSwitchedOnAndNotWhenTonedDown) {
    RunningGame run;
    ASSERT_NE(run.filter, nullptr);
    World& world = run.g.world();
    const sdl::PngImage calm = run.g.Picture("calm");
    struct Case {
        const char* what;
        bool on;
        float lens, glitch;
        bool toneDown;
        bool changes;
    };
    for (const Case& c : {Case{"the figure at its nearest", true, 1, 4, false, true},
                          {"lens alone", true, 0.5f, 0, false, true},
                          {"glitch alone", true, 0, 4, false, true},
                          {"values left over, switch off", false, 1, 4, false, false},
                          {"switched on at zero", true, 0, 0, false, false},
                          {"toned down", true, 1, 4, true, false},
                          {"reset as the figure retires", false, 0, 0, false, false}}) {
        SCOPED_TRACE(c.what);
        world.prefs().SetInt(keys::kReducedEffects, c.toneDown ? 1 : 0);
        run.filter->Distortion = c.on;
        run.filter->LensDistortion = c.lens;
        run.filter->PixelGlitch = c.glitch;
        const sdl::PngImage shot = run.g.Picture(c.what);
        const double changed = ChangedShare(shot, calm, 0, 0.12f, 1, 1);
        if (c.changes)
            EXPECT_GT(changed, 0.1);
        else
            EXPECT_EQ(changed, 0.0);
    }
}

TEST_F(Effects, TheFloorMirrorsALitObjectStandingOnIt) {
    MemoryPreferences prefs;
    World world{prefs};
    world.renderSettings().ambientLight = {0.6f, 0.6f, 0.6f, 1};
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>()->backgroundColor = Color::black();
    auto& floor = world.CreateObject("floor");
    floor.transform().SetPosition({0, -1.3f, 10});
    floor.AddComponent<MeshRenderer>(Shape::Box, Color{0.25f, 0.25f, 0.25f, 1}, Vector3{8, 0.2f, 24});
    auto& lamp = world.CreateObject("lamp");
    lamp.transform().SetPosition({0, -0.5f, 5});
    lamp.AddComponent<MeshRenderer>(Shape::Sphere, Color{1, 0.1f, 0.1f, 1})->emission = {0.9f, 0.1f, 0.1f, 1};
    auto* filter = world.CreateObject("Post").AddComponent<PostProcessing>();
    filter->Vignette = 0;
    filter->floorHeight = -1.2f;

    sdl::Window app(world, WindowConfigOf(540, 960));
    ASSERT_TRUE(Done(app.Open()));
    ASSERT_TRUE(app.Advance());
    auto shot = [&](float reflection, const char* name) {
        filter->FloorReflection = reflection;
        sdl::PngImage img;
        EXPECT_TRUE(Done(app.Capture(img)));
        KeepForLooking(img, name);
        return img;
    };
    const sdl::PngImage dry = shot(0, "dry"), wet = shot(0.5f, "wet");
    // Where the lamp's image lies under the floor, and a stretch of floor beside it.
    const Vector2 image = Project({0, -1.9f, 5}, 60, 540, 960),
                  beside = Project({2.5f, -1.2f, 5}, 60, 540, 960);
    const Rgb mirrored = PixelAt(wet, int(image.x), int(image.y)),
              plain = PixelAt(dry, int(image.x), int(image.y));
    EXPECT_GT(mirrored.r, plain.r + 40);
    EXPECT_GT(mirrored.r, mirrored.g + 40);
    EXPECT_GT(mirrored.r, PixelAt(wet, int(beside.x), int(beside.y)).r + 40);
    // The lamp itself is as it was.
    const Vector2 at = Project({0, -0.5f, 5}, 60, 540, 960);
    EXPECT_TRUE(Near(PixelAt(wet, int(at.x), int(at.y)), PixelAt(dry, int(at.x), int(at.y)), 2));
}

// The vignette alone over a white picture: untouched in the middle, darker from the rim's start out
// to the sides just as the layer works it out, with no band left untouched where it has begun.
TEST_F(Effects, TheVignetteDarkensFromTheRimOutwardsAndNothingNearer) {
    MemoryPreferences prefs;
    World world{prefs};
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>()->backgroundColor = Color::white();
    auto* filter = world.CreateObject("Post").AddComponent<PostProcessing>();
    filter->Vignette = 1;

    sdl::Window app(world, WindowConfigOf(540, 960));
    ASSERT_TRUE(Done(app.Open()));
    ASSERT_TRUE(app.Advance());
    sdl::PngImage img;
    ASSERT_TRUE(Done(app.Capture(img)));
    KeepForLooking(img, "vignette");
    // Along the middle row, out from the centre to each side.
    for (int x = 0; x < 540; x += 3) {
        const float q = std::fabs((float(x) + 0.5f) / 540 - 0.5f) * 2;
        const float t = std::clamp((q * 0.7071f - 0.45f) / 0.55f, 0.0f, 1.0f);
        const int want = int(std::lround(255 * (1 - t * t * (3 - 2 * t))));
        const int got = Luma(PixelAt(img, x, 480));
        if (q < 0.6f)
            EXPECT_EQ(got, 255) << x;
        else  // rings of corners in between: closest where the rim begins, where a band left out shows
            EXPECT_NEAR(got, want, q < 0.8f ? 2 : 3) << x;
    }
}

TEST_F(Effects, TonedDownALightThatFlickersIsDrawnSteady) {
    MemoryPreferences prefs;
    World world{prefs};
    world.renderSettings().ambientLight = {0, 0, 0, 1};
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>()->backgroundColor = Color::black();
    auto& wall = world.CreateObject("wall");
    wall.transform().SetPosition({0, 0, 6});
    // Small, so its corners, where the light is worked out, stand close to the bulb.
    wall.AddComponent<MeshRenderer>(Shape::Box, Color::white(), Vector3{1, 1, 0.2f});
    auto& bulb = world.CreateObject("bulb");
    bulb.transform().SetPosition({0, 0, 3});
    auto* light = bulb.AddComponent<Light>();
    light->range = 8;

    sdl::Window app(world, WindowConfigOf(270, 480));
    ASSERT_TRUE(Done(app.Open()));
    // The light goes off and on with every frame, as a flickering lamp does.
    auto swing = [&] {
        int lo = 255, hi = 0;
        for (int frame = 0; frame < 90; ++frame) {
            light->SetEnabled(frame % 2 == 0);
            EXPECT_TRUE(app.Advance());
            sdl::PngImage img;
            EXPECT_TRUE(Done(app.Capture(img)));
            if (frame < 60) continue;  // settled
            lo = std::min(lo, Luma(PixelAt(img, 135, 240)));
            hi = std::max(hi, Luma(PixelAt(img, 135, 240)));
        }
        return hi - lo;
    };
    const int flicker = swing();
    EXPECT_GT(flicker, 80);
    prefs.SetInt(keys::kReducedEffects, 1);
    EXPECT_LT(swing(), flicker / 8);
}

TEST_F(Effects, TheToneDownSwitchIsKeptInThePreferences) {
    const std::string dir = TempPath("prefs");
    std::system(("rm -rf '" + dir + "'").c_str());
    auto run = [&](const std::string& args) {
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(DL_GAME_BINARY) +
                                " --data-dir '" + dir + "' --headless --frames 1 " + args +
                                " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto stored = [&] {
        auto prefs = SqlitePreferences::Open(dir);
        EXPECT_TRUE(prefs) << prefs.error;
        return prefs ? (*prefs.value)->GetInt(keys::kReducedEffects, -1) : -2;
    };
    ASSERT_EQ(run("--reduced-effects on"), 0);
    EXPECT_EQ(stored(), 1);
    ASSERT_EQ(run(""), 0);
    EXPECT_EQ(stored(), 1);  // a later run without the switch keeps it
    ASSERT_EQ(run("--reduced-effects off"), 0);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(run("--reduced-effects maybe"), 2);
}

}  // namespace
}  // namespace dl::test

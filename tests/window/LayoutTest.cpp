// The HUD and every screen in any window shape, judged by the pixels: full-window covers reach every
// edge of the window, no text is drawn outside its rectangle, and the end screen puts the HUD away.
#include <ostream>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "art/Palette.h"
#include "run/ResultBoard.h"

namespace dl::test {
namespace {

struct Shape {
    const char* name;
    int w, h;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}
const Shape kShapes[] = {
    {"Tall9x21", 360, 840}, {"Phone9x16", 405, 720}, {"Wide16x9", 720, 405}, {"Wide21x9", 840, 360}};

class Layout : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override { DL_NEED_DISPLAY(); }
};

// By name, shown or not.
GameObject* Named(World& world, const std::string& name) {
    for (const auto& o : world.objects())
        if (o->name == name) return o.get();
    return nullptr;
}

// Share of the window's outer ring, a few pixels deep, that passes.
template <class F>
double RingShare(const sdl::PngImage& img, F pass) {
    const int d = 4, w = img.width, h = img.height;
    long n = 0, hit = 0;
    auto count = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) hit += pass(PixelAt(img, x, y)) ? 1 : 0;
    };
    count(0, 0, w, d);
    count(0, h - d, w, h);
    count(0, d, d, h - d);
    count(w - d, d, w, h - d);
    return static_cast<double>(hit) / static_cast<double>(n);
}

TEST_P(Layout, EveryFullWindowCoverReachesEveryEdgeOfTheWindow) {
    const Shape s = GetParam();
    GameWindow g(3, s.w, s.h);
    ASSERT_TRUE(g.StartRun());
    g.driver().Step(30);
    // Each cover in a colour of its own, opaque, alone on screen.
    const Rgb probe{255, 0, 255};
    for (const char* name : {"MenuPanel", "Ending", "Loading", "Dark"}) {
        SCOPED_TRACE(name);
        GameObject* cover = Named(g.world(), name);
        ASSERT_NE(cover, nullptr);
        UIImage& img = *cover->GetComponent<UIImage>();
        const Color was = img.color;
        const bool shown = cover->activeSelf();
        img.color = {1, 0, 1, 1};
        cover->SetActive(true);
        g.driver().Step(1);
        const sdl::PngImage shot = g.Picture(std::string(s.name) + "-" + name);
        EXPECT_GT(RingShare(shot, [&](Rgb p) { return Near(p, probe, 8); }), 0.97);
        img.color = was;
        cover->SetActive(shown);
    }
}

// Every shown text of the canvas, one at a time: what it adds to the picture lies in its rectangle.
void TextsStayInTheirBoxes(GameWindow& g, const std::string& screen) {
    const sdl::PngImage with = g.Picture(screen);
    int judged = 0;
    for (const auto& o : g.world().objects()) {
        auto* text = o->GetComponent<UIText>();
        if (!text || !o->activeInHierarchy() || !text->enabled() || text->text.empty()) continue;
        SCOPED_TRACE(screen + ": " + o->name + " '" + text->text + "'");
        const GameWindow::Box b = g.OnScreen(*o->GetComponent<UIRect>());
        text->SetEnabled(false);
        const sdl::PngImage without = g.Picture(screen + "-without-" + o->name);
        text->SetEnabled(true);
        long outside = 0, inside = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) {
                Rgb a = PixelAt(with, x, y), c = PixelAt(without, x, y);
                if (std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b) < 30) continue;
                const bool in = x >= b.x0 - 2 && x <= b.x1 + 2 && y >= b.y0 - 2 && y <= b.y1 + 2;
                (in ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 0) << "not drawn at all";
        EXPECT_EQ(outside, 0) << "box " << b.x0 << "," << b.y0 << " to " << b.x1 << "," << b.y1;
        ++judged;
    }
    EXPECT_GE(judged, 4);
}

TEST_P(Layout, NoTextLeavesItsBoxOnTheHudTheResultScreenOrTheEndScreen) {
    const Shape s = GetParam();
    GameWindow g(3, s.w, s.h);
    ASSERT_TRUE(g.StartRun());
    g.driver().Step(30);
    SwipeController& r = *SwipeController::Instance;
    r.coins->text = "123456";  // a long balance beside its icon
    r.bestScore->text = "88888";
    TextsStayInTheirBoxes(g, std::string(s.name) + "-hud");

    // The result screen with its longest medal label, and the numbers of a new best.
    r.Pause(true, false);
    g.driver().Step(2 * 60 + 5);
    ASSERT_TRUE(r.menuPanel->activeSelf());
    r.contin[0]->SetActive(true);
    r.contin[2]->SetActive(true);
    g.driver().Step(1);
    TextsStayInTheirBoxes(g, std::string(s.name) + "-result");

    r.ending->SetActive(true);
    r.result->ShowFinished(101, 40);
    r.menuPanel->SetActive(false);
    r.CloseContin();
    g.driver().Step(1);
    TextsStayInTheirBoxes(g, std::string(s.name) + "-ending");
}

TEST_P(Layout, TheEndScreenPutsTheHudAwayAndCoversTheWholeWindow) {
    const Shape s = GetParam();
    GameWindow g(3, s.w, s.h);
    ASSERT_TRUE(g.StartRun());
    SwipeController& r = *SwipeController::Instance;
    r.end = true;
    r.transform().SetPosition({0, 1, 4041});
    g.driver().Step(3);
    ASSERT_TRUE(r.ending->activeSelf());
    const sdl::PngImage shot = g.Picture(std::string(s.name) + "-end");
    const Rgb paper{int(palette::kUiEnding.r * 255 + 0.5f), int(palette::kUiEnding.g * 255 + 0.5f),
                    int(palette::kUiEnding.b * 255 + 0.5f)};
    auto isPaper = [&](Rgb p) { return Near(p, paper, 4); };
    EXPECT_GT(RingShare(shot, isPaper), 0.97);
    // Where the score, the coins, the health bar and the pause button were: paper only.
    for (const char* name : {"ScorePlate", "CoinPlate", "BestPlate", "HealthPanel", "Pause"}) {
        SCOPED_TRACE(name);
        GameObject* piece = Named(g.world(), name);
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->activeInHierarchy());
        const GameWindow::Box b = g.OnScreen(*piece->GetComponent<UIRect>());
        EXPECT_GT(Share(shot, b.x0, b.y0, b.x1, b.y1, isPaper), 0.99);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dl::test

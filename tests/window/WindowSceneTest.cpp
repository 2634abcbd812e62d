// The renderer against a small scene of our own: shapes, text in the world, fog and the UI layer,
// judged by the colours where they should appear.
#include <cmath>
#include <memory>
#include <utility>

#include "WindowTestSupport.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/UI.h"
#include "tests/support/LogCheck.h"

namespace dl::test {
namespace {

// Each test builds objects in a World, and Picture opens a window on it, steps one frame and hands
// back the captured pixels. Project turns a world point into a pixel and UISystem::ToPixels does
// so for a layout point, so the probes follow the window's size. Share gives the part of a
// rectangle whose pixels pass a colour test, and Near allows a small difference in one colour. The
// camera stays where it is created, because Project is told only its field of view; moving or
// turning it would put the world probes off.
constexpr Color kBack{0.1f, 0.1f, 0.3f, 1};
// kBack in bytes, rounded: 0.1 * 255 = 25.5 gives 26 and 0.3 * 255 = 76.5 gives 77. Change both
// together.
constexpr Rgb kBackRgb{26, 26, 77};

// Members are constructed in the order they are declared: the world needs prefs, and the log check
// needs the world's log.
struct WindowScene : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    testing::LogCheck log{world.log()};
    Camera* camera = nullptr;
    int pictures = 0;

    void SetUp() override {
        DL_NEED_DISPLAY();
        // White ambient light keeps each shape's own hue, so the colour tests need only allow for
        // the darker side faces.
        world.renderSettings().ambientLight = {1, 1, 1, 1};
        auto& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera = cam.AddComponent<Camera>();
        camera->backgroundColor = kBack;
    }
    GameObject& Shape(const char* name, Shape s, Color c, Vector3 at, Transform* parent = nullptr) {
        auto& go = world.CreateObject(name, parent);
        go.transform().SetPosition(at);
        go.AddComponent<MeshRenderer>(s, c);
        return go;
    }
    // One stepped frame in a window of this size, as the player would see it.
    sdl::PngImage Picture(int w, int h) {
        // The window lives for this call only, while the world carries over, so a test can change
        // settings between two pictures. The checks here are EXPECT because ASSERT needs a
        // function returning void; after a failure the image may be empty, which is why a caller
        // may check its width first.
        sdl::Window app(world, WindowConfigOf(w, h));
        EXPECT_TRUE(Done(app.Open()));
        EXPECT_TRUE(app.Advance());
        sdl::PngImage img;
        EXPECT_TRUE(Done(app.Capture(img)));
        // The running number keeps two pictures of the same size apart, as in the fog test:
        // 1-540x960, then 2-540x960.
        KeepForLooking(img, std::to_string(++pictures) + "-" + std::to_string(w) + "x" + std::to_string(h));
        return img;
    }
};

// Returns a test for a pixel where one channel is above 110 and the other two below 50. A full
// colour on a side face is about 179 and passes; the background's blue of 77 does not, so bare
// background never counts as blue.
auto Dominant(char channel) {
    return [channel](Rgb p) {
        int c = channel == 'r' ? p.r : channel == 'g' ? p.g : p.b;
        int o1 = channel == 'r' ? p.g : p.r, o2 = channel == 'b' ? p.g : p.b;
        return c > 110 && o1 < 50 && o2 < 50;
    };
}

TEST_F(WindowScene, ShapesTextAndUiAppearWhereTheyStandInEveryWindowShape) {
    Shape("red box", Shape::Box, {1, 0, 0, 1}, {-1.2f, 0, 6});
    Shape("green ball", Shape::Sphere, {0, 1, 0, 1}, {1.2f, 0, 6});
    auto& hiddenParent = world.CreateObject("hidden");
    Shape("blue box", Shape::Box, {0, 0, 1, 1}, {0, 1.5f, 6}, &hiddenParent.transform());
    // Only the parent is switched off, so the blue box vanishes only if being inactive reaches
    // down to children.
    hiddenParent.SetActive(false);
    Shape("off box", Shape::Box, {1, 0, 1, 1}, {0, -1.5f, 6}).GetComponent<MeshRenderer>()->SetVisible(false);
    auto& label = world.CreateObject("label");
    label.transform().SetPosition({0, -3, 10});
    auto* tm = label.AddComponent<TextMesh>();
    tm->text = "WW";
    tm->fontSize = 1.5f;
    tm->faceColor = {255, 230, 0, 255};

    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UIRect>()->stretch = true;
    auto& bar = canvas.AddChild("bar");
    // Anchor and pivot are both the top left corner, so in the 1080 by 1920 layout the bar covers
    // x 0 to 540 and y 1720 to 1920. Half filled, it is blue up to x 270.
    auto* barRect = bar.AddComponent<UIRect>(Vector2{0, 1}, Vector2{0, 0}, Vector2{540, 200});
    barRect->pivot = {0, 1};
    bar.AddComponent<UIImage>(Color{0, 0, 1, 1})->fillAmount = 0.5f;
    auto& panel = canvas.AddChild("panel");
    // Centred on the bottom edge, the panel covers x 240 to 840 and y 0 to 300, the corners probed
    // below.
    auto* panelRect = panel.AddComponent<UIRect>(Vector2{0.5f, 0}, Vector2{0, 0}, Vector2{600, 300});
    panelRect->pivot = {0.5f, 0};
    panel.AddComponent<UIImage>(Color::black());
    auto& score = panel.AddChild("score");
    score.AddComponent<UIRect>()->stretch = true;
    score.AddComponent<UIText>("88", 150.0f, Color::white());
    // A plain plate after the text, over the panel's right half, hides that half of it.
    auto& cover = panel.AddChild("cover");
    // Covers x 540 to 840, the panel's right half. It must be added after the score, since later
    // siblings draw over earlier ones.
    cover.AddComponent<UIRect>(Vector2{1, 0}, Vector2{0, 0}, Vector2{300, 300})->pivot = {1, 0};
    cover.AddComponent<UIImage>(Color{1, 0, 0, 1});

    struct Size {
        int w, h;
    };
    // The last window has more pixels than the scene's picture may have: the picture is smaller
    // and laid over the whole of it.
    for (Size s : {Size{540, 960}, Size{960, 540}, Size{1200, 900}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        sdl::PngImage img = Picture(s.w, s.h);
        ASSERT_EQ(img.width, s.w);
        auto at = [&](Vector3 p) { return Project(p, camera->fieldOfView, s.w, s.h); };
        auto box = [&](Vector2 c, int r, auto pass) {
            return Share(img, int(c.x) - r, int(c.y) - r, int(c.x) + r, int(c.y) + r, pass);
        };
        EXPECT_TRUE(Near(PixelAt(img, 2, s.h / 2), kBackRgb, 3));
        EXPECT_GT(box(at({-1.2f, 0, 6}), 6, Dominant('r')), 0.95);
        EXPECT_GT(box(at({1.2f, 0, 6}), 6, Dominant('g')), 0.95);
        // Inactive objects and hidden renderers draw nothing.
        EXPECT_TRUE(Near(PixelAt(img, int(at({0, 1.5f, 6}).x), int(at({0, 1.5f, 6}).y)), kBackRgb, 3));
        EXPECT_TRUE(Near(PixelAt(img, int(at({0, -1.5f, 6}).x), int(at({0, -1.5f, 6}).y)), kBackRgb, 3));
        // The text is painted in its face colour around its object.
        auto yellow = [](Rgb p) { return p.r > 150 && p.g > 130 && p.b < 90; };
        const Vector2 text = at({0, -3, 10});
        // Pixel y grows downwards, so the lower point comes first. The two points are 1.5 units
        // apart, the font size, centred on the label; textH is that height in pixels at the
        // label's depth.
        const int textH = int(at({0, -3.75f, 10}).y - at({0, -2.25f, 10}).y);
        EXPECT_GT(box(text, textH / 2, yellow), 0.15);
        // Two text heights further up there must be no yellow at all, so text drawn in the wrong
        // place or far too large fails.
        EXPECT_EQ(box({text.x, text.y - 2.0f * textH}, textH / 2, yellow), 0.0);

        // UI: letterboxed reference space; the bar is filled from the left half way.
        const UISystem& ui = world.ui();
        const Vector2 barTL = ui.ToPixels({0, 1920}, s.w, s.h), barBR = ui.ToPixels({540, 1720}, s.w, s.h);
        const float midY = (barTL.y + barBR.y) / 2;
        // A quarter along is layout x 135, inside the fill; three quarters is x 405, past its end
        // at 270, where the background must show.
        EXPECT_TRUE(Dominant('b')(PixelAt(img, int(barTL.x + (barBR.x - barTL.x) * 0.25f), int(midY))));
        EXPECT_TRUE(Near(PixelAt(img, int(barTL.x + (barBR.x - barTL.x) * 0.75f), int(midY)), kBackRgb, 3));
        // Only a window wider than the layout's shape has a margin left of the bar; at 540x960 the
        // bar starts at the window's edge and there is nothing to probe.
        if (barTL.x > 4) {
            EXPECT_TRUE(Near(PixelAt(img, int(barTL.x) - 3, int(midY)), kBackRgb, 3));
        }
        const Vector2 pTL = ui.ToPixels({240, 300}, s.w, s.h), pBR = ui.ToPixels({840, 0}, s.w, s.h);
        auto white = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
        auto black = [](Rgb p) { return p.r < 10 && p.g < 10 && p.b < 10; };
        const int pMidX = int((pTL.x + pBR.x) / 2);
        const double whiteShare = Share(img, int(pTL.x), int(pTL.y), pMidX, int(pBR.y), white);
        // The lower bound proves the digits are drawn, the upper one that they leave much of the
        // black plate showing.
        EXPECT_GT(whiteShare, 0.05);
        EXPECT_LT(whiteShare, 0.5);
        EXPECT_TRUE(black(PixelAt(img, int(pTL.x) + 3, int(pTL.y) + 3)));
        // Every pixel must be red: a single white one would mean text drawn over the later plate.
        // The inset of 2 keeps rounded edges out.
        EXPECT_EQ(Share(img, pMidX + 2, int(pTL.y) + 2, int(pBR.x) - 2, int(pBR.y) - 2, Dominant('r')), 1.0);
    }
}

TEST_F(WindowScene, FogAndTheFarClipHideTheCorridorsEnd) {
    const Color fog{0.8f, 0.3f, 0.1f, 1};
    Shape("near", Shape::Box, {1, 1, 1, 1}, {-1, 0, 5});
    Shape("far", Shape::Box, {1, 1, 1, 1}, {4, 0, 50}).transform().SetLocalScale({4, 4, 4});
    // Its centre at depth 118 is still short of the clip at 120, yet the clear picture expects
    // almost the background there. The wider tolerance of 12 leaves room for a trace of the box.
    Shape("at the clip", Shape::Box, {1, 1, 1, 1}, {20, 6, 118}).transform().SetLocalScale({8, 8, 1});
    camera->farClip = 120;
    auto look = [&](Vector3 p, const sdl::PngImage& img) {
        Vector2 px = Project(p, camera->fieldOfView, 540, 960);
        return PixelAt(img, int(px.x), int(px.y));
    };
    // 0.7 * 255 = 178.5, rounded to 179.
    const Rgb lit{179, 179, 179};  // white at 0.7 of the ambient light on a side face

    sdl::PngImage clear = Picture(540, 960);
    EXPECT_TRUE(Near(look({-1, 0, 5}, clear), lit, 4));
    EXPECT_TRUE(Near(look({4, 0, 50}, clear), lit, 4));
    EXPECT_TRUE(Near(look({20, 6, 118}, clear), kBackRgb, 12));

    world.renderSettings().fog = true;
    world.renderSettings().fogColor = fog;
    world.renderSettings().fogStart = 10;
    world.renderSettings().fogEnd = 30;
    sdl::PngImage foggy = Picture(540, 960);
    // At depth 5 the near box is before the fog's start at 10 and keeps its colour; at 50 the far
    // one is past the end at 30 and shows the fog colour alone, 0.8, 0.3 and 0.1 as 204, 77 and
    // 26.
    EXPECT_TRUE(Near(look({-1, 0, 5}, foggy), lit, 4));
    EXPECT_TRUE(Near(look({4, 0, 50}, foggy), (Rgb{204, 77, 26}), 4));
}

// Covers of the whole window, one straight after another, show as each laid over the last would,
// and whatever comes after them still goes over them; in a wide window they reach past the layout.
TEST_F(WindowScene, FullWindowCoversInARowShowAsEachLaidOverTheLast) {
    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UIRect>()->stretch = true;
    auto& plate = canvas.AddChild("plate");
    plate.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{0, 300}, Vector2{400, 200});
    plate.AddComponent<UIImage>(Color{0, 1, 0, 1});
    struct Layer {
        const char* name;
        Color c;
    };
    for (Layer l :
         {Layer{"red", {1, 0, 0, 0.5f}}, Layer{"clear", {1, 1, 1, 0}}, Layer{"blue", {0, 0, 1, 0.4f}}}) {
        auto& cover = canvas.AddChild(l.name);
        cover.AddComponent<UIRect>()->stretch = true;
        // Stretching alone would stop at the layout's edge; this takes the cover into the side
        // margins of a wide window.
        cover.GetComponent<UIRect>()->fillWindow = true;
        cover.AddComponent<UIImage>(l.c);
    }
    auto& after = canvas.AddChild("after");
    after.AddComponent<UIRect>(Vector2{0.5f, 0.5f}, Vector2{0, -300}, Vector2{400, 200});
    after.AddComponent<UIImage>(Color::white());

    // Works out the expected colour by laying red at 0.5 and then blue at 0.4 over u, rounding
    // after each; the clear layer changes nothing and is left out. The background 26, 26, 77
    // becomes 141, 13, 39 and then 85, 8, 125. Swapping the layers would give another colour, so
    // their order is tested too.
    auto under = [](Rgb u) {
        auto mix = [](float over, float a, int c) { return int(std::lround(over * 255 * a + c * (1 - a))); };
        return Rgb{mix(0, 0.4f, mix(1, 0.5f, u.r)), mix(0, 0.4f, mix(0, 0.5f, u.g)),
                   mix(1, 0.4f, mix(0, 0.5f, u.b))};
    };
    for (const auto& size : {std::pair{540, 960}, std::pair{960, 540}}) {
        const int w = size.first, h = size.second;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        sdl::PngImage img = Picture(w, h);
        const UISystem& ui = world.ui();
        auto centre = [&](float x, float y) {
            const Vector2 p = ui.ToPixels({x, y}, w, h);
            return PixelAt(img, int(p.x), int(p.y));
        };
        // At 960x540 this pixel lies in the margin beside the layout, so it matches only if the
        // covers fill the window.
        EXPECT_TRUE(Near(PixelAt(img, 2, h / 2), under(kBackRgb), 3));
        EXPECT_TRUE(Near(centre(540, 960 + 300), under({0, 255, 0}), 3));
        // Pure white, because this plate comes after the covers and must not be tinted by them.
        EXPECT_TRUE(Near(centre(540, 960 - 300), (Rgb{255, 255, 255}), 2));
    }
}

}  // namespace
}  // namespace dl::test

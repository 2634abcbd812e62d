// The picture's quality kept on the settings page, as the window draws it: the high level shapes a
// lamp's pool at each pixel, the low one lights only the corners, and auto (or a kept value that
// is no level) takes what the device gets, here a software rasteriser's low level.
#include <cstdlib>
#include <string>

#include "WindowTestSupport.h"
#include "engine/PrefKeys.h"
#include "engine/Render.h"

namespace dl::test {
namespace {

int Luma(Rgb p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// A wide wall whose corners stand far beyond a near lamp's reach: lit at its corners only, it
// shows nothing of the lamp.
struct LampOnAWall {
    MemoryPreferences prefs;
    World world{prefs};
    LampOnAWall() {
        world.renderSettings().ambientLight = {0.15f, 0.15f, 0.15f, 1};
        GameObject& eye = world.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>()->backgroundColor = Color::black();
        const Vector3 wallAt{0, 0, 6}, lampAt{0, 0, 5};
        world.CreateObject("wall").AddComponent<MeshRenderer>(Shape::Box, Color::white(),
                                                              Vector3{8, 8, 0.2f});
        world.Find("wall")->transform().SetPosition(wallAt);
        GameObject& lamp = world.CreateObject("lamp");
        lamp.transform().SetPosition(lampAt);
        lamp.AddComponent<Light>()->range = 2.5f;
    }
};

TEST(Quality, TheWindowDrawsTheKeptLevelFromTheNextFrame) {
    DL_NEED_DISPLAY();
    if (std::getenv("DREADLANES_PIXEL_LIGHTS")) GTEST_SKIP() << "the level is forced from the environment";
    LampOnAWall scene;
    MemoryPreferences& prefs = scene.prefs;
    World& world = scene.world;
    sdl::Window app(world, WindowConfigOf(270, 480));
    ASSERT_TRUE(Done(app.Open()));
    auto middle = [&](int kept, const char* name) {
        prefs.SetInt(keys::kQuality, kept);
        EXPECT_TRUE(app.Advance());
        sdl::PngImage img;
        EXPECT_TRUE(Done(app.Capture(img)));
        KeepForLooking(img, std::string("quality-") + name);
        return Luma(PixelAt(img, 135, 240));
    };
    const int low = middle(1, "low"), high = middle(2, "high");
    EXPECT_GT(high, low + 40) << "the high level shapes the lamp's pool at each pixel";
    // Back and forth, each from the frame it is kept.
    EXPECT_EQ(middle(1, "low-again"), low);
    EXPECT_EQ(middle(2, "high-again"), high);
    EXPECT_EQ(middle(0, "auto"), low);
    EXPECT_EQ(middle(7, "unknown"), low);
}

}  // namespace
}  // namespace dl::test

// The contact sheet of docs/effects.md: every effect at its strongest and every grade, at one gate
// of a colour run, in half-size tiles. Written only when DL_CONTACT_SHEET names the file.
#include <cstdlib>
#include <functional>
#include <vector>

#include "GameWindow.h"
#include "effects/ScreenFilter.h"
#include "engine/PrefKeys.h"

namespace dl::test {
namespace {

TEST(ContactSheet, EveryEffectAtItsStrongestAndEveryGradeAtOneGate) {
    const char* path = std::getenv("DL_CONTACT_SHEET");
    if (!path) GTEST_SKIP() << "set DL_CONTACT_SHEET to the file to write";
    DL_NEED_DISPLAY();
    GameWindow g(3);
    ASSERT_TRUE(g.StartRun());
    // The second gate: its lane options are up and the door is still ahead.
    int gates = 0;
    ASSERT_TRUE(g.Until(3000, [&] {
        SwipeController* r = SwipeController::Instance.get();
        static bool wasLocked = true;
        const bool opened = wasLocked && r && !r->locking && r->generator && r->generator->correctText();
        wasLocked = r && r->locking;
        return opened && ++gates == 2;
    }));
    g.driver().Step(20);
    ScreenFilter& f = *ScreenFilter::Instance;
    // Unhurt, so no frost but the frost tile's.
    SwipeController::Instance->health = 100;
    f.FrostAmount = 0;
    struct Values {
        bool blur, bloom, distortion, grading;
        float bloomAmount, frost, lens, glitch, vignette, reflection;
        int32_t lut;
    };
    const Values played{f.Blur,        f.Bloom,           f.Distortion,     f.colorGrading,
                        f.BloomAmount, f.FrostAmount,     f.LensDistortion, f.PixelGlitch,
                        f.Vignette,    f.FloorReflection, f.lutIndex};
    auto restore = [&] {
        f.Blur = played.blur, f.Bloom = played.bloom, f.Distortion = played.distortion;
        f.colorGrading = played.grading, f.BloomAmount = played.bloomAmount, f.FrostAmount = played.frost;
        f.LensDistortion = played.lens, f.PixelGlitch = played.glitch, f.Vignette = played.vignette;
        f.FloorReflection = played.reflection, f.lutIndex = played.lut;
        g.world().prefs().SetInt(keys::kReducedEffects, 0);
    };
    // In reading order; docs/effects.md names them.
    const std::vector<std::function<void()>> tiles = {
        [] {},
        [&] { f.Blur = false, f.colorGrading = false, f.Vignette = 0, f.FloorReflection = 0; },
        [&] { f.FrostAmount = 0.48f; },
        [&] { f.Blur = false, f.Bloom = true, f.BloomAmount = 15; },
        [&] { f.Distortion = true, f.LensDistortion = 1, f.PixelGlitch = 4; },
        [&] {
            f.Distortion = true, f.LensDistortion = 1, f.PixelGlitch = 4;
            g.world().prefs().SetInt(keys::kReducedEffects, 1);
        },
        [&] { f.FloorReflection = 1; },
        [&] { f.Vignette = 1; },
    };
    std::vector<sdl::PngImage> shots;
    for (const auto& set : tiles) {
        set();
        shots.push_back(g.Picture("tile" + std::to_string(shots.size())));
        restore();
    }
    for (int32_t grade = 0; grade < 8; ++grade) {
        f.lutIndex = grade;
        shots.push_back(g.Picture("grade" + std::to_string(grade)));
    }
    restore();

    constexpr int kColumns = 4, kTileW = 270, kTileH = 480;
    sdl::PngImage sheet;
    sheet.width = kColumns * kTileW;
    sheet.height = int((shots.size() + kColumns - 1) / kColumns) * kTileH;
    sheet.rgb.assign(size_t(sheet.width) * size_t(sheet.height) * 3, 0);
    for (size_t i = 0; i < shots.size(); ++i) {
        const int ox = int(i % kColumns) * kTileW, oy = int(i / kColumns) * kTileH;
        for (int y = 0; y < kTileH; ++y)
            for (int x = 0; x < kTileW; ++x) {
                int sum[3] = {};
                for (int k = 0; k < 4; ++k) {
                    const Rgb p = PixelAt(shots[i], 2 * x + (k & 1), 2 * y + (k >> 1));
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                }
                uint8_t* d = &sheet.rgb[(size_t(oy + y) * size_t(sheet.width) + size_t(ox + x)) * 3];
                for (int c = 0; c < 3; ++c) d[c] = uint8_t((sum[c] + 2) / 4);
            }
    }
    ASSERT_TRUE(Done(sheet.Write(path)));
}

}  // namespace
}  // namespace dl::test

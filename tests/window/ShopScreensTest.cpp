// The shop in the window, judged by what a player sees, in a phone's portrait and a wide window:
// locked and unlocked cards in the carousel, a pack's card dissolving in along its glowing edge and
// then whole in its rarity's frame, the duplicate marker, and the too-few-coins notice.
#include <algorithm>
#include <string>

#include "GameWindow.h"
#include "meta/MenuScroll.h"
#include "meta/SaveLoad.h"
#include "monsters/CardAnalyzer.h"
#include "monsters/Cards.h"

namespace dl::test {
namespace {

struct Size {
    int w, h;
};

// Each test gets a fresh seeded game in a window of the parameter's size, drives it with script
// clicks and frame counts, then measures shares of pixels inside the boxes of named UI elements.
class ShopScreens : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        DL_NEED_DISPLAY();
        // Built here and not in a constructor, so that the display check above comes first. The
        // two frames run before any test looks up an object or touches the save.
        g_ = std::make_unique<GameWindow>(17, GetParam().w, GetParam().h);
        g_->Script("frames 2");
    }
    GameWindow& g() { return *g_; }
    // The save holds the balance multiplied by its own random factor: with a factor of 7, a
    // balance of 100 is stored as 700. Writing the plain number would give a different balance.
    void SetBalance(int coins) {
        SaveLoad::GameData& r = *SaveLoad::Instance->gamedata;
        r.coins = coins * r.random;
        SaveLoad::Instance->Save();
    }
    // The element must exist under this name, since the lookup is dereferenced unchecked.
    GameWindow::Box BoxOf(const std::string& name) {
        return g().OnScreen(*g().world().Find(name)->GetComponent<UIRect>());
    }
    // The card's frame, a strip just inside its edge.
    double FrameShare(const sdl::PngImage& shot, const std::string& name, float hue) {
        const GameWindow::Box b = BoxOf(name);
        // Only the left edge is sampled, over the middle half of its height, which keeps clear of
        // the corners. A card 180 wide and 240 high gives an inset of 3: columns 3 to 6, rows 60
        // to 180 from its top left.
        const int inset = std::max(2, (b.x1 - b.x0) / 60);
        return Share(shot, b.x0 + inset, b.y0 + (b.y1 - b.y0) / 4, b.x0 + 2 * inset, b.y1 - (b.y1 - b.y0) / 4,
                     [hue](Rgb p) {
                         const Hsv h = ToHsv(p);
                         // Grey has hue 0 in ToHsv, the same as red, so dull and dark pixels are
                         // ruled out before hues are compared.
                         return h.s > 0.5f && h.v > 0.5f && HueDistance(h.h, hue) < 0.05f;
                     });
    }
    static float HueOf(const char* id) {
        const Color c = CardAnalyzer::GetColor(std::string_view(id));
        return ToHsv({int(c.r * 255), int(c.g * 255), int(c.b * 255)}).h;
    }
    // Scripts the random source with the card's index in CardPictures(), so it has to come before
    // the click that opens the pack. An unknown id would pass the list's size, one past the last
    // card.
    void NextCard(const char* id) {
        const auto& all = CardPictures();
        g().world().random().ScriptOne(
            static_cast<double>(std::find(all.begin(), all.end(), id) - all.begin()));
    }
    std::string Name(const std::string& what) {
        return what + "-" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h);
    }

private:
    std::unique_ptr<GameWindow> g_;
};

TEST_P(ShopScreens, TheCarouselShowsLockedCardsDarkWithALockAndOwnedOnesInTheirFrame) {
    g().Script("click Shop\nclick MonstersTab\nframes 60");
    const sdl::PngImage locked = g().Picture(Name("carousel-locked"));
    const GameWindow::Box alien = BoxOf("Card_alien");
    // Dark and grey, with a light lock in the middle.
    EXPECT_LT(Share(locked, alien.x0, alien.y0, alien.x1, alien.y1,
                    [](Rgb p) { return ToHsv(p).s > 0.4f && ToHsv(p).v > 0.3f; }),
              0.02);
    // A square a fifth of the card's width: on a card 200 wide, r is 20 and the square is 40
    // pixels across.
    const int cx = (alien.x0 + alien.x1) / 2, cy = (alien.y0 + alien.y1) / 2, r = (alien.x1 - alien.x0) / 10;
    EXPECT_GT(Share(locked, cx - r, cy - r, cx + r, cy + r, [](Rgb p) { return ToHsv(p).v > 0.45f; }), 0.4);
    EXPECT_NE(g().world().Find("CardGlow"), nullptr);

    g().Script("click CardNext\nframes 60");  // banshee, owned from the start
    const sdl::PngImage owned = g().Picture(Name("carousel-owned"));
    EXPECT_GT(FrameShare(owned, "Card_banshee", HueOf("banshee")), 0.8);
    EXPECT_EQ(g().world().Find("CardLocked"), nullptr);
}

TEST_P(ShopScreens, NothingOfTheShopShowsOutsideTheLayout) {
    // Taken before the shop opens, as the reference for the strips beside the layout.
    const sdl::PngImage before = g().Picture(Name("menu"));
    g().Script("click Shop\nclick MonstersTab\nframes 60");
    const sdl::PngImage shop = g().Picture(Name("shop"));
    const Vector2 left = g().world().ui().ToPixels({0, 0}, GetParam().w, GetParam().h);
    const int margin = static_cast<int>(left.x);
    // With no margin nothing would be sampled, and the final check would compare 0 < 0 and fail.
    if (margin < 4) GTEST_SKIP() << "no room beside the layout in this window";
    long changed = 0, seen = 0;
    // Every third pixel is enough. Each x is paired with its mirror from the right edge, so both
    // side strips are covered.
    for (int y = 0; y < shop.height; y += 3)
        for (int x = 0; x < margin; x += 3)
            for (int at : {x, shop.width - 1 - x}) {
                ++seen;
                if (!Near(PixelAt(shop, at, y), PixelAt(before, at, y), 24)) ++changed;
            }
    // Integer division: a margin of 4 in a window 720 high gives 240 rows, 2 columns and 2 sides,
    // 960 samples, so at most 8 may differ.
    EXPECT_LT(changed, seen / 100) << "cards waiting beside the centre stay hidden";
}

TEST_P(ShopScreens, APacksCardDissolvesInAlongItsGlowingEdgeThenShowsWholeInItsFrame) {
    SetBalance(100);
    g().Script("click Shop\nclick PacksTab");
    const sdl::PngImage packs = g().Picture(Name("packs"));
    NextCard("trex");
    // Frame 43 falls inside the dissolve; the 50 frames stepped further down carry it past the
    // end.
    g().Script("click PackGold\nframes 43");
    const sdl::PngImage half = g().Picture(Name("reveal-half"));
    const GameWindow::Box b = BoxOf("PackCard");
    const float gold = HueOf("trex");
    // Nearly black: no channel above 10 of 255. The same test measures what is missing halfway and
    // shows that nothing is missing at the end.
    auto background = [](Rgb p) { return ToHsv(p).v < 0.04f; };
    // Bounded on both sides, so a card that has not begun to appear fails as well as one already
    // whole.
    const double gone = Share(half, b.x0, b.y0, b.x1, b.y1, background);
    EXPECT_GT(gone, 0.2) << "part of the card is still to come";
    EXPECT_LT(gone, 0.85);
    EXPECT_GT(Share(half, b.x0, b.y0, b.x1, b.y1,
                    [gold](Rgb p) {
                        const Hsv h = ToHsv(p);
                        return h.v > 0.8f && HueDistance(h.h, gold) < 0.06f;
                    }),
              0.03)
        << "the edge glows in the pack's colour";
    // The close button is absent during the dissolve and present once the card is whole.
    EXPECT_EQ(g().world().Find("PackClose"), nullptr);

    g().Script("frames 50");
    const sdl::PngImage whole = g().Picture(Name("reveal-whole"));
    EXPECT_LT(Share(whole, b.x0 + 4, b.y0 + 4, b.x1 - 4, b.y1 - 4, background), 0.02);
    EXPECT_GT(FrameShare(whole, "PackCard", gold), 0.8);
    ASSERT_NE(g().world().Find("PackClose"), nullptr);
    EXPECT_EQ(g().world().Find("PackDuplicate"), nullptr);
    (void)packs;

    // A second into its sweep, the shine copy adds a narrow band of light across the card.
    g().Script("frames 60");
    UIImage& shine = *g().world().Find("PackShine")->GetComponent<UIImage>();
    const sdl::PngImage with = g().Picture(Name("shine"));
    // No frame is stepped between the two pictures, so the sweep stands still and the shine is
    // their only difference.
    shine.SetEnabled(false);
    const sdl::PngImage without = g().Picture(Name("shine-without"));
    shine.SetEnabled(true);
    long brighter = 0, area = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++area)
            if (ToHsv(PixelAt(with, x, y)).v > ToHsv(PixelAt(without, x, y)).v + 0.15f) ++brighter;
    // Enough pixels to prove the shine is drawn, too few for it to cover the card: of 60000
    // pixels, more than 1200 and fewer than 20000.
    EXPECT_GT(brighter, area / 50);
    EXPECT_LT(brighter, area / 3);
}

TEST_P(ShopScreens, ADuplicateShowsItsMarkerAndTooFewCoinsTheNotice) {
    SetBalance(20);
    // Banshee is owned from the start, so drawing it makes a duplicate without opening a first
    // pack.
    NextCard("banshee");
    g().Script("click Shop\nclick PacksTab\nclick PackBronze\nframes 95");
    const sdl::PngImage dup = g().Picture(Name("duplicate"));
    const GameWindow::Box marker = BoxOf("PackDuplicate");
    EXPECT_GT(
        Share(dup, marker.x0, marker.y0, marker.x1, marker.y1, [](Rgb p) { return p.r > 100 && p.g < 60; }),
        0.4);
    EXPECT_EQ(g().world().Find("PackCloseLabel")->GetComponent<UIText>()->text, "sell");

    // Closing the duplicate comes first; the gold pack is then clicked with a balance that does
    // not cover it.
    g().Script("click PackClose\nframes 95\nclick PackGold");
    ASSERT_NE(g().world().Find("NotEnoughCoins"), nullptr);
    const sdl::PngImage notice = g().Picture(Name("notice"));
    const GameWindow::Box panel = BoxOf("NoticePanel");
    EXPECT_GT(Share(notice, panel.x0, panel.y0, panel.x1, panel.y1,
                    [](Rgb p) {
                        return Near(p, {41, 13, 13}, 12);
                    }),
              0.5);
}

// One portrait and one wide window; the generator names the cases by size, such as 540x960.
INSTANTIATE_TEST_SUITE_P(Windows, ShopScreens, ::testing::Values(Size{540, 960}, Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace dl::test

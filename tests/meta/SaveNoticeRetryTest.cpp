// "Progress is not being saved" lasts as long as its cause and no longer: once the storage takes
// writes again, the player's next touch or key saves and the notice goes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "meta/SaveNotice.h"
#include "tests/support/LogCheck.h"

namespace dl {
namespace {

// A disk that fills up and is freed again: writes fail while `refusing`, and what failed waits.
struct FillingDisk : MemoryPreferences {
    bool refusing = false;
    int tries = 0;
    bool WriteThrough() override {
        ++tries;
        return !refusing;
    }
};

struct Played {
    FillingDisk prefs;
    Game game{prefs};
    HeadlessDriver driver{game};
    std::ostringstream out;
    testing::LogCheck log{game.world().log()};

    void Run(const std::string& script) { driver.RunScriptText(script, out); }
    bool NoticeShown() {
        GameObject* go = game.world().Find("SaveNoticeText");
        UIText* text = go ? go->GetComponent<UIText>() : nullptr;
        return text && text->enabled() && text->text == SaveNotice::kSaveText;
    }
};

TEST(SaveNotice, GoesWithTheFirstTouchOrKeyAfterTheStorageTakesWritesAgain) {
    for (const char* act : {"click Shop", "key down", "press 540 1500\nrelease"}) {
        SCOPED_TRACE(act);
        Played p;
        p.Run("frames 3\n");
        p.prefs.refusing = true;
        SaveLoad::Instance->Save();
        p.Run("frames 2\n");
        ASSERT_TRUE(p.NoticeShown());
        // Touched while the disk is still full: tried, and still told.
        const int before = p.prefs.tries;
        p.Run(std::string(act) + "\nframes 2\n");
        EXPECT_GT(p.prefs.tries, before);
        EXPECT_TRUE(p.NoticeShown());

        p.prefs.refusing = false;
        p.Run("frames 120\n");
        EXPECT_TRUE(p.NoticeShown()) << "nothing the player did, nothing tried";
        p.Run(std::string(act) + "\nframes 2\n");
        EXPECT_FALSE(p.NoticeShown());
        EXPECT_FALSE(SaveLoad::Instance->saveFailing);
    }
}

}  // namespace
}  // namespace dl

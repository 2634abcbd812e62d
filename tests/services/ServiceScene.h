#pragma once
// The game's own menu or run scene in a scene harness, with a record and a count of runs of the
// test's choosing, and taps on buttons by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/Base64.h"
#include "codec/NrbfWriter.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RunScene.h"
#include "content/scenes/Scenes.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "tests/support/SceneHarness.h"

namespace dl::testing {

inline std::string RecordText(int coins, int random, std::vector<std::string> enemy = {"zubear"}) {
    codec::GameData record;
    record.coins = coins;
    record.random = random;
    record.enemy = std::move(enemy);
    return codec::Base64Encode(codec::WriteSaveRecord(record));
}

class ServiceScene : public SceneHarness {
public:
    static constexpr int kScreenW = 1080, kScreenH = 1920;

    ServiceScene() { SetUp(); }
    explicit ServiceScene(IPreferences& store) : SceneHarness(store) { SetUp(); }

    void LoadRun() { LoadScene(content::BuildRunScene, content::kRunScene, "Game"); }
    void LoadMenu() { LoadScene(content::BuildMenuScene, content::kMenuScene, "Menu"); }

    // A tap on the shown button of that name, as a finger gives it: down, then up a frame later.
    void Click(const std::string& name) {
        const UIRect* rect = nullptr;
        for (const auto& o : world.objects())
            if (o->name == name && o->activeInHierarchy() && o->GetComponent<UIButton>())
                rect = o->GetComponent<UIRect>();
        ASSERT_NE(rect, nullptr) << "no shown button " << name;
        const UIRectF r = world.ui().RectOf(*rect);
        const Vector2 px = world.ui().ToPixels({r.x + r.w / 2, r.y + r.h / 2}, kScreenW, kScreenH);
        Press(px.x, px.y);
        Release(px.x, px.y);
    }
    bool Shown(const std::string& name) const { return world.Find(name) != nullptr; }

private:
    void SetUp() { world.inputSource().SetScreen(kScreenW, kScreenH); }
};

}  // namespace dl::testing

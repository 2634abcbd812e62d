#pragma once
// The menu scene as the game builds it, with its shop, and the means to use the shop as a player
// does: taps on the named controls, a balance set through the save store, frames.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/MenuScene.h"
#include "content/scenes/RunScene.h"
#include "engine/UI.h"
#include "engine/UITransition.h"
#include "meta/MenuScript.h"
#include "meta/MenuScroll.h"
#include "meta/PackScript.h"
#include "meta/SaveLoad.h"
#include "tests/support/SceneHarness.h"

namespace dl::testing {

class Shop : public SceneHarness {
public:
    static constexpr int kRevealFrames = 90;  // 1.5 s at 60 frames per second

    // A fresh game: no pack bought yet.
    explicit Shop(bool runScene = false) : SceneHarness(1080, 1920) { Build(runScene); }
    // A later start of the game, on the preferences an earlier one left.
    explicit Shop(IPreferences& stored) : SceneHarness(stored) {
        world.inputSource().SetScreen(1080, 1920);
        Build(false);
    }

    SaveLoad& store() { return *SaveLoad::Instance; }
    SaveLoad::GameData& record() { return *store().gamedata; }
    MenuScript& menu() { return *world.FindObjectOfType<MenuScript>(); }
    // Found shown or hidden.
    GameObject& Object(const std::string& name) {
        for (const auto& o : world.objects())
            if (o->name == name && !o->pendingDestroy()) return *o;
        ADD_FAILURE() << "no object " << name;
        return *world.objects().front();
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    PackScript& pack() { return *Object("PackScreen").GetComponent<PackScript>(); }
    MenuScroll& carousel() { return *Object("MonstersPage").GetComponent<MenuScroll>(); }
    UITransition& reveal() { return *Object("PackCard").GetComponent<UITransition>(); }
    std::string Text(const std::string& name) { return Object(name).GetComponent<UIText>()->text; }

    void SetBalance(int coins) {
        record().coins = coins * record().random;
        store().Save();
    }
    int Balance() { return record().Balance(); }

    // A player's tap at the centre of a shown control.
    void Click(const std::string& name) {
        GameObject& go = Object(name);
        ASSERT_TRUE(go.activeInHierarchy()) << name << " is not shown";
        UIRectF r = world.ui().RectOf(*go.GetComponent<UIRect>());
        Vector2 at = world.ui().ToPixels({r.x + r.w / 2, r.y + r.h / 2}, 1080, 1920);
        ASSERT_EQ(world.ui().ButtonAt({r.x + r.w / 2, r.y + r.h / 2}), go.GetComponent<UIButton>())
            << "something covers " << name;
        Tap(at.x, at.y);
    }
    // The shop's packs page, as a player opens it from the menu.
    void OpenShop() {
        Click("Shop");
        Click("PacksTab");
    }
    // Bought or given, shown in full, and closed: the screen is gone and the packs page is back.
    void Settle() {
        StepUntil(
            kRevealFrames + 2, [&] { return Shown("PackClose"); }, "the close control");
        Click("PackClose");
        StepUntil(
            kRevealFrames + 2, [&] { return !Shown("PackScreen"); }, "the pack screen to go");
    }
    // The next card draws this index of the tier's range.
    void NextCard(int index) { Script({static_cast<double>(index)}); }

private:
    void Build(bool runScene) {
        if (runScene)
            LoadScene([](World& w) { content::BuildRunScene(w); }, 1, "Game");
        else
            LoadScene(content::BuildMenuScene, 0, "Menu");
        Step();
    }
};

}  // namespace dl::testing

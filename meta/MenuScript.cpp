#include "meta/MenuScript.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

namespace {

constexpr int kFrameRate = 60;
constexpr double kLoadingScreenSeconds = 0.9;
constexpr int kRunScene = 1;
constexpr int kMenuScene = 0;

void CountRun(IPreferences& prefs) {
    const int played = prefs.GetInt(keys::kPlayed);
    // A hand-edited count at the top of the range stays there rather than wrapping.
    prefs.SetInt(keys::kPlayed, played < std::numeric_limits<int>::max() ? played + 1 : played);
}

constexpr int32_t kPricePerTier = 20;

// Ranges are half-open, each starting where the last ended: 6, 5 and 7 cards, the same counts as
// the bronze, silver and gold rows in CardAnalyzer.cpp.
struct Tier {
    int32_t start, end;
    Color color;
};
// The card ranges of the pack screen's pictures, in the rarity colours.
constexpr Tier kTiers[] = {
    {0, 6, {0.8039216f, 0.4980392f, 0.1960784f, 1}},
    {6, 11, {0.7529412f, 0.7529412f, 0.7529412f, 1}},
    {11, 18, {1, 0.8431373f, 0, 1}},
};

// For the pack purchases, which cannot go on without a store; Start, SaveAll and Refresh test the
// instance themselves and carry on without one.
SaveLoad& Store() {
    SaveLoad* store = SaveLoad::Instance.get();
    if (!store) throw std::logic_error("menu: no save store");
    return *store;
}

void Show(GameObject* page, bool on) {
    if (page) page->SetActive(on);
}

}  // namespace

void MenuScript::PlayClip(size_t i, float volume) {
    if (i < clips.size()) world().audio().PlayClipAtPoint(clips[i], transform().position(), volume);
}

void MenuScript::SetTier(int tier) {
    if (tier < 1 || tier > 3) return;
    const Tier& t = kTiers[tier - 1];
    choice_.start = t.start;
    choice_.end = t.end;
    choice_.color = t.color;
}

void MenuScript::Start() {
    if (SaveLoad* store = SaveLoad::Instance.get(); store && store->OnChanged)
        store->OnChanged->AddListener(*this, [this] { Refresh(); });
    world().application().targetFrameRate = kFrameRate;
    // The listener only hears later changes, so the label needs this first fill.
    Refresh();
}

void MenuScript::OnApplicationPause(bool) {
    SaveAll();
}
void MenuScript::OnApplicationQuit() {
    SaveAll();
}

void MenuScript::SaveAll() {
    if (SaveLoad* store = SaveLoad::Instance.get()) store->Save();
    static_cast<void>(world().prefs().Save());  // a failed write stays pending for the next Save
}

void MenuScript::StartGame() {
    PlayClip(0);
    CountRun(world().prefs());
    static_cast<void>(world().prefs().Save());  // a failed write stays pending for the next Save
    StartCoroutine(LoadAsynchronously(kRunScene));
}

void MenuScript::MainMenu() {
    PlayClip(1);
    StartCoroutine(LoadAsynchronously(kMenuScene));
}

// Needs only the world, no menu pages, and the new count waits for a later Save of the
// preferences.
void MenuScript::RestartGame(World& world) {
    CountRun(world.prefs());
    world.LoadScene(world.activeSceneName());
}

void MenuScript::ExitGame() {
    world().Quit();
}

void MenuScript::Shop(bool open) {
    PlayClip(1);
    Show(shop, open);
}

void MenuScript::Enemies() {
    PlayClip(3);
    Show(enemies, true);
    Show(loot, false);
    Show(coins, false);
}

void MenuScript::Loot() {
    PlayClip(3);
    Show(enemies, false);
    Show(loot, true);
    Show(coins, false);
}

void MenuScript::Coins() {
    PlayClip(3);
    Show(enemies, false);
    Show(loot, false);
    Show(coins, true);
    // Also closes the notice that OpenPack raises when the coins fall short.
    Show(modal, false);
}

void MenuScript::OpenPack(int tier) {
    // One pack at a time: the one on the screen keeps its card, and nothing is paid for another.
    if (pack && pack->showing()) return;
    SetTier(tier);
    const int32_t price = kPricePerTier * tier;
    choice_.price = price;
    choice_.medal = false;
    SaveLoad& store = Store();
    LastPackPrice::Set(world(), price);
    const int64_t cost = int64_t{store.gamedata->random} * price;
    // Compared in stored units: exactly the price is enough.
    if (store.gamedata->coins < cost) {
        Show(modal, true);
        PlayClip(3);
        return;
    }
    PlayClip(2);
    static_cast<void>(store.AddCoins(-cost));  // no more than the balance: it cannot overflow
    Show(loot, false);
    Show(shop, true);
    if (pack) pack->Open(choice_);
    // The reveal saves the payment with the card it owes; without one the payment saves alone.
    if (!pack || !pack->owing()) store.Save();
}

void MenuScript::OpenFreePack(int tier) {
    // The medal stays until its own pack can show.
    if (pack && pack->showing()) return;
    SetTier(tier);
    choice_.price = LastPackPrice::Of(world());
    choice_.medal = true;
    PlayClip(2, 1);
    Show(loot, false);
    Show(coins, false);
    Show(enemies, false);
    Show(shop, true);
    if (pack) pack->Open(choice_);
    if (!pack || !pack->owing()) Store().Save();  // the reveal saved the card it owes
}

void MenuScript::Refresh() {
    SaveLoad* store = SaveLoad::Instance.get();
    if (!store) return;
    const std::string balance = std::to_string(store->gamedata->Balance());
    for (UIText* count : {coinCount, shopCoinCount})
        if (count) count->text = balance;
}

Routine MenuScript::LoadAsynchronously(int index) {
    if (loading) loading->SetActive(true);
    // The wait comes before the load begins, so the loading screen shows for at least this long
    // however fast the scene loads.
    co_await WaitForSeconds{kLoadingScreenSeconds};
    std::shared_ptr<AsyncOperation> op = world().LoadSceneAsync(index);
    // The loading screen stays up: it goes away with its scene.
    while (!op->isDone()) co_await NextFrame{};
}

}  // namespace dl

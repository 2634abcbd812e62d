#include "meta/MenuScript.h"

#include <limits>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

namespace {

constexpr float kVolume = 0.75f;
constexpr int kFrameRate = 60;
constexpr double kLoadingScreenSeconds = 0.9;
constexpr int kRunScene = 1;
constexpr int kMenuScene = 0;
constexpr const char* kPlayed = "played";

void CountRun(IPreferences& prefs) {
    const int played = prefs.GetInt(kPlayed);
    // A hand-edited count at the top of the range stays there rather than wrapping.
    prefs.SetInt(kPlayed, played < std::numeric_limits<int>::max() ? played + 1 : played);
}

}  // namespace

void MenuScript::PlayClip(size_t i) {
    if (i < clips.size()) world().audio().PlayClipAtPoint(clips[i], transform().position(), kVolume);
}

void MenuScript::Start() {
    if (SaveLoad* store = SaveLoad::Instance.get(); store && store->OnChanged)
        store->OnChanged->AddListener(*this, [this] { Refresh(); });
    world().application().targetFrameRate = kFrameRate;
    Refresh();
}

void MenuScript::OnApplicationPause(bool) { SaveAll(); }
void MenuScript::OnApplicationQuit() { SaveAll(); }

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

void MenuScript::RestartGame(World& world) {
    CountRun(world.prefs());
    world.LoadScene(world.activeSceneName());
}

void MenuScript::ExitGame() { world().Quit(); }

void MenuScript::Refresh() {
    SaveLoad* store = SaveLoad::Instance.get();
    if (!store || !coinCount) return;
    coinCount->text = std::to_string(store->gamedata->Balance());
}

Routine MenuScript::LoadAsynchronously(int index) {
    if (loading) loading->SetActive(true);
    co_await WaitForSeconds{kLoadingScreenSeconds};
    std::shared_ptr<AsyncOperation> op = world().LoadSceneAsync(index);
    // The loading screen stays up: it goes away with its scene.
    while (!op->isDone()) co_await NextFrame{};
}

}  // namespace dl

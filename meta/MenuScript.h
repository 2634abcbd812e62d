#pragma once
// The controller behind the menu controls: start, restart, back to the menu, quit, the balance.
#include <cstddef>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/UI.h"
#include "meta/PackScript.h"

namespace dl {

class World;

class MenuScript : public Component {
public:
    GameObject* loading = nullptr;
    GameObject* shop = nullptr;
    GameObject* enemies = nullptr;
    GameObject* loot = nullptr;
    GameObject* coins = nullptr;
    PackScript* pack = nullptr;
    GameObject* modal = nullptr;
    UIText* coinCount = nullptr;
    // The shop's own balance, where the open shop covers the scene's; written with coinCount.
    UIText* shopCoinCount = nullptr;
    std::vector<const AudioClip*> clips;  // [0] run start, [1] navigation, [2] pack, [3] page switch

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void StartGame();
    void MainMenu();
    static void RestartGame(World& world);
    void ExitGame();
    void Shop(bool open);
    void Enemies();
    void Loot();
    void Coins();
    // Buys a pack of tier 1 (bronze), 2 (silver) or 3 (gold) for 20 x tier coins. Neither this nor
    // the free pack does anything while a pack is on the screen.
    void OpenPack(int tier);
    // The same pack for nothing, a medal's; a duplicate sells for half the last bought pack's price.
    void OpenFreePack(int tier);
    // What the last of those chose, bought or not.
    const PackChoice& packChoice() const { return choice_; }
    void Refresh();
    Routine LoadAsynchronously(int index);

private:
    void PlayClip(size_t i, float volume = 0.75f);
    void SetTier(int tier);
    // The record, then every preference, through to storage.
    void SaveAll();

    PackChoice choice_;
};

}  // namespace dl

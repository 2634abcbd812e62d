#pragma once
// The pack opening screen: showing it reveals one card of the current tier and keeps it owed in the
// save; closing it collects a new card or sells a duplicate, saves, and goes back to the packs page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/UI.h"
#include "engine/UITransition.h"

namespace dl {

class World;

// What the shop chose for the pack screen: the tier's range of pictures and its colour, the price a
// duplicate sells for half of, and whether a result screen's medal gave it.
struct PackChoice {
    int32_t start = 0;
    int32_t end = 0;  // exclusive
    int32_t price = 0;
    Color color{0, 0, 0, 0};
    bool medal = false;  // closing the pack spends the medal
};

// The price of the last pack the player went to buy, kept over scene changes while the game runs
// (never saved): a free pack's duplicate sells for half of it, in whichever scene it comes.
class LastPackPrice : public Component {
public:
    int32_t price = 0;

    // 0 before any pack was tried for.
    static int32_t Of(const World& world);
    static void Set(World& world, int32_t price);
};

class PackScript : public Component {
public:
    GameObject* glow = nullptr;
    GameObject* open = nullptr;   // the card picture, with the transition
    GameObject* shine = nullptr;  // a copy of the picture, with the shine
    GameObject* close = nullptr;
    GameObject* loot = nullptr;
    GameObject* dup = nullptr;
    std::vector<std::string> sprites;  // 18 pictures by monster id: bronze 0-5, silver 6-10, gold 11-17
    UIText* text = nullptr;
    std::vector<UIImage*> images;  // glow, open, shine
    UITransition* unpack = nullptr;
    bool closed = false;
    bool duplicate = false;

    Transform* camSound = nullptr;
    const AudioClip* clip = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Shows the screen for that choice. Each showing draws a card from the last choice given.
    void Open(const PackChoice& choice);
    // A pack is on the screen, from its reveal until it has gone again.
    bool showing() const;
    // This screen's card is owed in the save, from its reveal until it closes.
    bool owing() const { return owing_; }
    void Close();

    const PackChoice& choice() const { return choice_; }
    // The drawn card's monster id (the picture on `open`).
    const std::string& drawn() const;

private:
    PackChoice choice_;
    bool owing_ = false;
};

}  // namespace dl

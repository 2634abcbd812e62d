#pragma once
// The pack opening screen: showing it reveals one card of the current tier; closing it collects a
// new card or sells a duplicate, saves, and goes back to the packs page.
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

    // The tier the menu set last; they keep their values for the whole process.
    static inline int32_t start = 0;
    static inline int32_t end = 0;    // exclusive
    static inline int32_t price = 0;  // of the last bought pack; a free pack sells for half of it
    static inline Color color{0, 0, 0, 0};

    Transform* camSound = nullptr;
    const AudioClip* clip = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Close();

    // The drawn card's monster id (the picture on `open`).
    const std::string& drawn() const;
};

}  // namespace dl

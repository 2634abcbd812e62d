#pragma once
// The monsters page: a carousel of cards with the centred one enlarged, arrows to move by one, a
// locked look for monsters not yet unlocked, and a glow in the centred card's rarity colour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/UI.h"

namespace dl {

class MenuScroll : public Component {
public:
    // A card image's material is its `UIImage::material` text: the material's name followed by its
    // enabled keywords, separated by spaces ("card LUM" draws the card locked).
    static constexpr std::string_view kLocked = "LUM";

    std::vector<GameObject*> card;
    GameObject* next = nullptr;
    GameObject* previous = nullptr;
    GameObject* unlock = nullptr;
    GameObject* glowobj = nullptr;
    UIImage* glow = nullptr;
    std::vector<UIRect*> cards;
    std::vector<std::string*> m;
    std::vector<std::string> ids;
    int32_t index = 0;
    int32_t d = 0;
    int32_t c = 0;
    float deltaTime = 0;
    float fps = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Next();
    void Previous();

    static void EnableKeyword(std::string& material, std::string_view keyword);
    static void DisableKeyword(std::string& material, std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view material, std::string_view keyword);

private:
    void ShowUnlock();
};

}  // namespace dl

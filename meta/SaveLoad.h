#pragma once
// The one store of the player's progress, kept in the preferences under "data" and surviving every
// scene change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace dl {

class SaveLoad : public Component {
public:
    struct GameData {
        int32_t coins = 0;   // the balance times `random`
        int32_t random = 0;  // 1..99, drawn on the first launch
        std::vector<std::string> enemy;
        int32_t capacity = 0;  // slots of the stored list, kept so a round trip keeps its shape
    };

    static Ref<SaveLoad> Instance;

    std::shared_ptr<GameData> gamedata = std::make_shared<GameData>();
    std::unique_ptr<Event> OnChanged;

    void Awake() override;
    void Save();
    // Throws when "data" cannot be read back; the record in memory stays as it was.
    void Load();
};

}  // namespace dl

#pragma once
// The one store of the player's progress, kept in the preferences under "data" and surviving every
// scene change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codec/GameData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace dl {

class SaveLoad : public Component {
public:
    // Reached as SaveLoad::GameData everywhere; the type itself lives with the codec below meta/.
    using GameData = codec::GameData;

    // Where a "data" text that could not be read is kept, so the next Save cannot destroy it.
    static constexpr const char* kDamagedKey = "data.damaged";

    static Ref<SaveLoad> Instance;

    SaveLoad() = default;
    // The record authored with the scene, in place before set-up runs.
    explicit SaveLoad(GameData authored) : gamedata(std::make_shared<GameData>(std::move(authored))) {}

    std::shared_ptr<GameData> gamedata = std::make_shared<GameData>();
    std::unique_ptr<Event> OnChanged;

    void Awake() override;
    void Save();
    // Throws when "data" cannot be read back; the record in memory stays as it was. The unreadable
    // text is first kept under kDamagedKey (the latest one wins) and written through.
    void Load();
    // gamedata->AddCoins with a log line when the change is refused. Does not save.
    [[nodiscard]] bool AddCoins(int64_t delta);

private:
    struct Scratch {
        std::vector<uint8_t> bytes;
        std::string text;
    } scratch_;
};

}  // namespace dl

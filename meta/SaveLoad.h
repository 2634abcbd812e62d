#pragma once
// The one store of the player's progress, kept in the preferences under "data" and surviving every
// scene change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codec/SaveRecord.h"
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

        // coins / random; 0 while `random` is not a usable multiplier (a hand-edited save).
        int32_t Balance() const { return random > 0 ? coins / random : 0; }
        // Changes `coins` by delta (in stored form, a multiple of `random`). A result that does not
        // fit 32 bits is refused and the record is left as it was.
        bool AddCoins(int64_t delta);
    };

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
    bool AddCoins(int64_t delta);

private:
    struct Scratch {
        codec::SaveRecord record;
        std::vector<uint8_t> bytes;
        std::string text;
    } scratch_;
};

}  // namespace dl

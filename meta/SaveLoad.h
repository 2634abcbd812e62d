#pragma once
// The one store of the player's progress, kept in the preferences under "data" and surviving every
// scene change.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codec/GameData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Result.h"

namespace dl {

class SaveLoad : public Component {
public:
    // Reached as SaveLoad::GameData everywhere; the type itself lives with the codec below meta/.
    using GameData = codec::GameData;

    // How long the player is shown that the save could not be read, in seconds.
    static constexpr float kReadNoticeSeconds = 10;

    static Ref<SaveLoad> Instance;

    SaveLoad() = default;
    // The record authored with the scene, in place before set-up runs.
    explicit SaveLoad(GameData authored) : gamedata(std::make_shared<GameData>(std::move(authored))) {}

    // The record a "data" text holds, as the game reads it; fails, saying why, when the game would
    // refuse it: when Decode fails or Check does.
    static Result<GameData> Read(std::string_view text);
    // The record the text's stream holds, whatever its values.
    static Result<GameData> Decode(std::string_view text);
    // Why the game would call a well-formed record damaged. A multiplier outside 1..99 counts as
    // damage: with 0 no coin would ever count.
    static Status Check(const GameData& record);

    std::shared_ptr<GameData> gamedata = std::make_shared<GameData>();
    std::unique_ptr<Event> OnChanged;

    // What the save notice shows the player: seconds left of "the save could not be read", and
    // whether saves are failing (until one reaches storage).
    float readNoticeLeft = 0;
    bool saveFailing = false;

    void Awake() override;
    void Save();
    // When "data" cannot be read (an integer row included, kept as its digits): the text is kept under
    // keys::kDataDamaged (the latest one wins), the record in memory goes on with a multiplier drawn if it
    // has none, it is saved under "data" so coins count again, and the player is told.
    void Load();
    // gamedata->AddCoins with a log line when the change is refused. Does not save.
    [[nodiscard]] bool AddCoins(int64_t delta);

    // Reports from the storage, on the main thread: a commit failed (with its cause), or one got
    // through after failures.
    void StorageFailed(std::string_view cause);
    void StorageRecovered();

private:
    struct Scratch {
        std::vector<uint8_t> bytes;
        std::string text;
    } scratch_;
};

}  // namespace dl

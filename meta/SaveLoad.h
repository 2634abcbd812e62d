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

    // A pack's card from the moment it is paid for until the pack screen settles it.
    struct OwedCard {
        std::string id;     // a monster id
        int32_t price = 0;  // a duplicate sells for half of it, in shown coins
    };
    // The text kept under keys::kDataOwed, and back; fails, saying why, for a text the game did not
    // write.
    static std::string OwedText(const OwedCard& card);
    static Result<OwedCard> ReadOwed(std::string_view text);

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

    // Keeps the card owed and saves, in the same save as whatever the record holds already (a
    // payment just made).
    void Owe(const OwedCard& card);
    // The card goes into the record, or sells when it is owned already, and is owed no more: both in
    // one save.
    void Settle(const OwedCard& card);
    // What a game that ended before its pack screen closed left owed goes into the record in memory,
    // and the key goes; an unreadable value is kept under keys::kDataOwedDamaged, reported, and never
    // granted. True when anything changed. Does not save.
    bool GrantLeftOwed();

    // Reports from the storage, on the main thread: a commit failed (with its cause), or one got
    // through after failures.
    void StorageFailed(std::string_view cause);
    void StorageRecovered();

private:
    // Into the record, or sold when owned already (true then). Does not save.
    bool Collect(const OwedCard& card);

    struct Scratch {
        std::vector<uint8_t> bytes;
        std::string text;
    } scratch_;
};

}  // namespace dl

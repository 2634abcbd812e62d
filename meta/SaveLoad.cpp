#include "meta/SaveLoad.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

Ref<SaveLoad> SaveLoad::Instance;

bool SaveLoad::GameData::AddCoins(int64_t delta) {
    int64_t next = int64_t{coins} + delta;
    if (next < std::numeric_limits<int32_t>::min() || next > std::numeric_limits<int32_t>::max()) return false;
    coins = static_cast<int32_t>(next);
    return true;
}

void SaveLoad::Awake() {
    world().DontDestroyOnLoad(gameObject());
    if (!Instance)
        Instance = this;
    else
        world().Destroy(gameObject());  // a later scene's copy: it still loads, then goes
    if (!OnChanged) OnChanged = std::make_unique<Event>();
    if (world().prefs().GetString("data").empty()) {
        gamedata->random = world().random().Range(1, 100);
        Save();
    }
    Load();
}

void SaveLoad::Save() {
    // A coin pickup saves in the middle of play: the scratch buffers keep their storage between saves.
    codec::SaveRecord& record = scratch_.record;
    record.coins = gamedata->coins;
    record.random = gamedata->random;
    record.enemy = gamedata->enemy;
    const auto count = static_cast<int32_t>(record.enemy.size());
    record.capacity = gamedata->capacity >= count ? gamedata->capacity : codec::GrownListCapacity(count);
    codec::WriteSaveRecord(record, scratch_.bytes);
    codec::Base64Encode(scratch_.bytes, scratch_.text);
    world().prefs().SetString("data", scratch_.text);
    world().prefs().Save();
    if (OnChanged) OnChanged->Invoke();
}

void SaveLoad::Load() {
    IPreferences& prefs = world().prefs();
    const std::string text = prefs.GetString("data");
    std::string why;
    if (auto bytes = codec::Base64Decode(text); !bytes) {
        why = bytes.error;
    } else if (auto record = codec::ReadSaveRecord(*bytes.value); !record) {
        why = record.error;
    } else {
        auto next = std::make_shared<GameData>();
        next->coins = record.value->coins;
        next->random = record.value->random;
        next->enemy = std::move(record.value->enemy);
        next->capacity = record.value->capacity;
        gamedata = std::move(next);
        return;
    }

    // The next Save overwrites "data", so the unreadable text is set aside before anyone can.
    std::string kept = "nothing to keep";
    if (!text.empty()) {
        if (prefs.GetString(kDamagedKey) != text) {
            prefs.SetString(kDamagedKey, text);
            prefs.Save();
        }
        kept = std::string("kept it under \"") + kDamagedKey + "\"";
    }
    world().log().Error("save: \"data\" could not be read (" + why + "); " + kept);
    throw std::runtime_error("the saved record under \"data\" could not be read: " + why);
}

bool SaveLoad::AddCoins(int64_t delta) {
    if (gamedata->AddCoins(delta)) return true;
    world().log().Warning("save: coin change of " + std::to_string(delta) + " refused: coins " +
                          std::to_string(gamedata->coins) + " would leave the 32-bit range");
    return false;
}

}  // namespace dl

#include "meta/SaveLoad.h"

#include <stdexcept>
#include <utility>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

Ref<SaveLoad> SaveLoad::Instance;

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
    codec::WriteSaveRecord(*gamedata, scratch_.bytes);
    codec::Base64Encode(scratch_.bytes, scratch_.text);
    world().prefs().SetString("data", scratch_.text);
    // Still no failure for the caller: the preferences keep what they could not write for their next
    // Save, and play goes on.
    if (!world().prefs().Save())
        world().log().Info("save: the record did not reach storage; the next save tries again");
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
        gamedata = std::make_shared<GameData>(std::move(*record.value));
        return;
    }

    // The next Save overwrites "data", so the unreadable text is set aside before anyone can.
    std::string kept = "nothing to keep";
    if (!text.empty()) {
        if (prefs.GetString(kDamagedKey) != text) {
            prefs.SetString(kDamagedKey, text);
            // Pending until a write gets through; the line below says what happened either way.
            static_cast<void>(prefs.Save());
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

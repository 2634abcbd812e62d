#include "meta/SaveLoad.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "codec/Base64.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "engine/GameObject.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "monsters/CardAnalyzer.h"

namespace dl {

namespace {

bool ValidMultiplier(int32_t random) {
    return random >= 1 && random <= 99;
}

// The longest record the game writes: every card unlocked, slots to spare in the longest form.
SaveLoad::GameData Longest() {
    SaveLoad::GameData g;
    g.enemy = CardAnalyzer::Ids();
    g.capacity = static_cast<int32_t>(g.enemy.size()) + 256;
    return g;
}

// A "data" (or owed card) row stored as an integer reads as no text at all; that is damage, not a
// first launch. Gives its value when it is one.
std::optional<int> StoredAsInteger(IPreferences& prefs, const char* key = keys::kData) {
    if (!prefs.HasKey(key) || !prefs.GetString(key).empty()) return std::nullopt;
    const auto all = prefs.All();
    auto it = all.find(key);
    if (it == all.end() || !it->second.isInt) return std::nullopt;
    return it->second.i;
}

bool Owns(const SaveLoad::GameData& record, const std::string& id) {
    return std::find(record.enemy.begin(), record.enemy.end(), id) != record.enemy.end();
}

}  // namespace

Ref<SaveLoad> SaveLoad::Instance;

Result<SaveLoad::GameData> SaveLoad::Read(std::string_view text) {
    auto record = Decode(text);
    if (!record) return record;
    if (Status sound = Check(*record.value); !sound) return Result<GameData>::Fail(std::move(sound.error));
    return record;
}

Result<SaveLoad::GameData> SaveLoad::Decode(std::string_view text) {
    auto bytes = codec::Base64Decode(text);
    if (!bytes) return Result<GameData>::Fail(std::move(bytes.error));
    return codec::ReadSaveRecord(*bytes.value);
}

Status SaveLoad::Check(const GameData& record) {
    if (!ValidMultiplier(record.random))
        return Status::Fail("the multiplier " + std::to_string(record.random) + " is outside 1..99");
    return Status::Ok();
}

std::string SaveLoad::OwedText(const OwedCard& card) {
    return card.id + " " + std::to_string(card.price);
}

Result<SaveLoad::OwedCard> SaveLoad::ReadOwed(std::string_view text) {
    using R = Result<OwedCard>;
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return R::Fail("it is not a card and a price");
    OwedCard card{std::string(text.substr(0, space)), 0};
    const std::string_view price = text.substr(space + 1);
    const auto ids = CardAnalyzer::Ids();
    if (std::find(ids.begin(), ids.end(), card.id) == ids.end()) return R::Fail("it names no card");
    // Digits only: from_chars alone would take a sign and leave a tail.
    const bool digits = !price.empty() && price.size() <= 10 &&
                        std::all_of(price.begin(), price.end(), [](char c) { return c >= '0' && c <= '9'; });
    int64_t value = 0;
    if (digits) std::from_chars(price.data(), price.data() + price.size(), value);
    if (!digits || value > std::numeric_limits<int32_t>::max())
        return R::Fail("its price is not a whole number of coins");
    card.price = static_cast<int32_t>(value);
    return R::Ok(std::move(card));
}

void SaveLoad::Awake() {
    world().DontDestroyOnLoad(gameObject());
    if (!Instance)
        Instance = this;
    else
        world().Destroy(gameObject());  // a later scene's copy: it still loads, then goes
    if (!OnChanged) OnChanged = std::make_unique<Event>();
    // Sized once for the longest record, so no save in play grows them (the first coin after a
    // load with every card unlocked did).
    codec::WriteSaveRecord(Longest(), scratch_.bytes);
    codec::Base64Encode(scratch_.bytes, scratch_.text);
    if (world().prefs().GetString(keys::kData).empty() && !StoredAsInteger(world().prefs())) {
        gamedata->random = world().random().Range(1, 100);
        Save();
    }
    Load();
    // Only the first store: a later scene's copy goes, and its record with it.
    if (Instance.get() == this && GrantLeftOwed()) Save();
}

void SaveLoad::Save() {
    // A coin pickup saves in the middle of play: the scratch buffers keep their storage between saves.
    codec::WriteSaveRecord(*gamedata, scratch_.bytes);
    codec::Base64Encode(scratch_.bytes, scratch_.text);
    world().prefs().SetString(keys::kData, scratch_.text);
    // Still no failure for the caller: the preferences keep what they could not write for their next
    // Save, and play goes on with the notice shown.
    saveFailing = !world().prefs().Save();
    if (saveFailing) world().log().Info("save: the record did not reach storage; the next save tries again");
    if (OnChanged) OnChanged->Invoke();
}

void SaveLoad::Load() {
    IPreferences& prefs = world().prefs();
    const std::optional<int> integer = StoredAsInteger(prefs);
    const std::string text = integer ? std::to_string(*integer) : prefs.GetString(keys::kData);
    auto record = integer ? Result<GameData>::Fail("it is stored as the integer " + text + ", not as text")
                          : Read(text);
    if (record) {
        gamedata = std::make_shared<GameData>(std::move(*record.value));
        return;
    }

    // The next Save overwrites "data", so the unreadable text is set aside before anyone can.
    std::string kept = "nothing to keep";
    if (!text.empty()) {
        if (prefs.GetString(keys::kDataDamaged) != text) prefs.SetString(keys::kDataDamaged, text);
        kept = std::string("kept it under \"") + keys::kDataDamaged + "\"";
    }
    // Going on with a record whose multiplier is 0 would make every coin worth nothing, for ever.
    const bool drawn = !ValidMultiplier(gamedata->random);
    if (drawn) gamedata->random = world().random().Range(1, 100);
    world().log().Error("save: \"data\" could not be read (" + record.error + "); " + kept +
                        " and went on with " + (drawn ? "a fresh record" : "the record in memory") +
                        "; 'dreadlanes save show' names the kept text");
    readNoticeLeft = kReadNoticeSeconds;
    Save();  // writes the kept text through with the sound record
}

bool SaveLoad::AddCoins(int64_t delta) {
    if (gamedata->AddCoins(delta)) return true;
    world().log().Warning("save: coin change of " + std::to_string(delta) + " refused: coins " +
                          std::to_string(gamedata->coins) + " would leave the 32-bit range");
    return false;
}

void SaveLoad::Owe(const OwedCard& card) {
    world().prefs().SetString(keys::kDataOwed, OwedText(card));
    Save();
}

bool SaveLoad::Collect(const OwedCard& card) {
    if (!Owns(*gamedata, card.id)) {
        gamedata->enemy.push_back(card.id);
        return false;
    }
    // A sale that would overflow the balance is refused and logged.
    static_cast<void>(AddCoins(int64_t{card.price} * gamedata->random / 2));
    return true;
}

void SaveLoad::Settle(const OwedCard& card) {
    static_cast<void>(Collect(card));
    world().prefs().DeleteKey(keys::kDataOwed);
    Save();
}

bool SaveLoad::GrantLeftOwed() {
    IPreferences& prefs = world().prefs();
    if (!prefs.HasKey(keys::kDataOwed)) return false;
    const std::optional<int> integer = StoredAsInteger(prefs, keys::kDataOwed);
    const std::string text = integer ? std::to_string(*integer) : prefs.GetString(keys::kDataOwed);
    auto card = integer ? Result<OwedCard>::Fail("it is stored as an integer, not as text") : ReadOwed(text);
    prefs.DeleteKey(keys::kDataOwed);
    if (!card) {
        prefs.SetString(keys::kDataOwedDamaged, text);
        world().log().Error("save: the pack card owed under \"" + std::string(keys::kDataOwed) +
                            "\" could not be read (" + card.error + "); kept it under \"" +
                            keys::kDataOwedDamaged + "\" and granted nothing");
        readNoticeLeft = kReadNoticeSeconds;
        return true;
    }
    const bool owned = Collect(*card.value);
    world().log().Info("save: the pack card \"" + card.value->id + "\" paid for before the game ended is " +
                       (owned ? "sold as a duplicate" : "collected"));
    return true;
}

void SaveLoad::StorageFailed(std::string_view cause) {
    world().log().Error(std::string("save: ") + std::string(cause));
    saveFailing = true;
}

void SaveLoad::StorageRecovered() {
    world().log().Info("save: saves reach storage again");
    saveFailing = false;
}

}  // namespace dl

// The process the pack kill test kills: the whole game on the real SQLite store, buying packs in the
// shop one after another and opening them at a player's pace (a frame a millisecond). Each pack draws
// a card the record does not hold yet, so a pack paid for turns its price into a card of that price:
// the record's worth, its coins and the price of each card it holds, never changes. It prints,
// unbuffered, "start <worth> <coins>" once the record has read back (a card left owed granted),
// "granted 1" when the start granted one, "twice 1" when the record holds a card twice, "paid <k>"
// before each purchase of card k, "closed <k>" once its screen is gone, and "full 1" when every card
// is held.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "monsters/Cards.h"
#include "platform/storage/SqlitePreferences.h"

namespace {

constexpr long long kStartCoins = 10000;

void Say(const char* what, long long n) {
    char line[64];
    const int len = std::snprintf(line, sizeof line, "%s %lld\n", what, n);
    (void)!::write(1, line, static_cast<size_t>(len));
}

// Bronze cards come first, then silver, then gold, as the pack tiers draw them.
int TierOf(size_t picture) {
    return picture < 6 ? 1 : picture < 11 ? 2 : 3;
}

long long Worth(const dl::SaveLoad::GameData& record) {
    const auto& pictures = dl::CardPictures();
    long long worth = record.Balance();
    for (const std::string& id : record.enemy) {
        const auto at = std::find(pictures.begin(), pictures.end(), id);
        if (at != pictures.end()) worth += 20 * TierOf(static_cast<size_t>(at - pictures.begin()));
    }
    return worth;
}

bool Shown(dl::World& world, const char* name) {
    const dl::GameObject* go = world.Find(name);
    return go && go->activeInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dl;
    if (argc < 2) return 2;
    auto opened = SqlitePreferences::Open(argv[1]);
    if (!opened) return 1;
    SqlitePreferences& prefs = **opened.value;
    Game game(prefs);
    HeadlessDriver driver(game);
    World& world = game.world();
    world.log().Capture(true);
    std::ostringstream out;
    driver.RunScriptText("frames 1", out);

    SaveLoad& store = *SaveLoad::Instance;
    SaveLoad::GameData& record = *store.gamedata;
    Say("start", Worth(record));
    Say("coins", record.Balance());
    if (world.log().Contains("paid for before the game ended")) Say("granted", 1);
    std::vector<std::string> sorted = record.enemy;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) Say("twice", 1);
    if (record.coins == 0) {
        // A new record: coins for every pack, on disk before the first one.
        static_cast<void>(store.AddCoins(kStartCoins * record.random));
        store.Save();
        if (!prefs.Flush()) return 1;
    }

    std::mt19937 rng(std::random_device{}());
    const timespec frame{0, 1000000};
    auto pace = [&](const char* until, bool shown) {
        while (Shown(world, until) != shown) {
            driver.Step(1);
            ::nanosleep(&frame, nullptr);
        }
    };
    driver.RunScriptText("click Shop\nclick PacksTab", out);
    const auto& pictures = CardPictures();
    for (;;) {
        std::vector<size_t> missing;
        for (size_t k = 0; k < pictures.size(); ++k)
            if (std::find(record.enemy.begin(), record.enemy.end(), pictures[k]) == record.enemy.end())
                missing.push_back(k);
        if (missing.empty()) break;
        const size_t k = missing[std::uniform_int_distribution<size_t>(0, missing.size() - 1)(rng)];
        const char* pack[] = {"PackBronze", "PackSilver", "PackGold"};
        Say("paid", static_cast<long long>(k));
        world.random().ScriptOne(static_cast<double>(k));
        driver.RunScriptText(std::string("click ") + pack[TierOf(k) - 1], out);
        pace("PackClose", true);
        for (int hold = std::uniform_int_distribution<int>(0, 40)(rng); hold > 0; --hold) {
            driver.Step(1);
            ::nanosleep(&frame, nullptr);
        }
        driver.RunScriptText("click PackClose", out);
        pace("PackScreen", false);
        Say("closed", static_cast<long long>(k));
    }
    Say("full", 1);
    return 0;
}

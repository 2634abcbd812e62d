// The process the durability test kills: the game's save store on the real SQLite store, picking up
// a coin and saving every frame, as fast as it can. It prints, unbuffered, "start <balance>" as the
// record reads back at launch (or "damaged" when it does not), "pickup <n>" before each save and
// "durable <n>" once the storage thread has the n-th save on disk.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/scenes/SaveStore.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "platform/storage/SqlitePreferences.h"

namespace {

void Say(const char* what, long long n) {
    char line[64];
    const int len = std::snprintf(line, sizeof line, "%s %lld\n", what, n);
    (void)!::write(1, line, static_cast<size_t>(len));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dl;
    if (argc < 2) return 2;
    auto opened = SqlitePreferences::Open(argv[1]);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    std::unique_ptr<SqlitePreferences> prefs = std::move(*opened.value);
    // The storage thread counts hand-overs; the first launch in a new folder makes one of its own.
    const long long offset = prefs->GetString("data").empty() ? 1 : 0;
    std::atomic<long long> start{0};
    prefs->SetCommitHandler(
        [&](uint64_t saves) { Say("durable", start + static_cast<long long>(saves) - offset); });
    World world(*prefs);
    world.log().Capture(true);
    world.RegisterScene(0, "Store", [](World& w) { content::AddSaveStore(w); });
    world.LoadScene(0);
    SaveLoad& store = *SaveLoad::Instance;
    if (world.log().Contains("could not be read")) Say("damaged", 0);
    start = store.gamedata->Balance();
    Say("start", start);
    for (long long n = 1;; ++n) {
        Say("pickup", start + n);  // before the save: a kill may land anywhere after it
        static_cast<void>(store.AddCoins(store.gamedata->random));
        store.Save();
        world.Step();
    }
}

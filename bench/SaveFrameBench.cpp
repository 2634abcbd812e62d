// What a coin pickup costs the frame it happens in, with the real SQLite store on a real disk: the
// pickup adds its coin and saves inside a component's frame step, as the runner does.
//
//     save_frame_bench [pickups] [folder]
//
// Prints the worst and median frame with a pickup and the worst frame without one, in milliseconds.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes/SaveStore.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "platform/storage/SqlitePreferences.h"

namespace {

using namespace dl;
namespace fs = std::filesystem;

// Every tenth frame picks up a coin and saves, as a coin touched by the runner does.
class Picker : public Component {
public:
    void Update() override {
        pickup = ++frame % 10 == 0;
        if (!pickup) return;
        SaveLoad& store = *SaveLoad::Instance;
        static_cast<void>(store.AddCoins(store.gamedata->random));
        store.Save();
    }
    long long frame = 0;
    bool pickup = false;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const long pickups = argc > 1 ? std::atol(argv[1]) : 300;
    std::string dir;
    if (argc > 2) {
        dir = argv[2];
    } else {
        std::string pattern = (fs::temp_directory_path() / "dl-save-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return 1;
        dir = pattern;
    }
    std::vector<double> withPickup, without;
    {
        auto opened = SqlitePreferences::Open(dir);
        if (!opened) {
            std::fprintf(stderr, "save_frame_bench: %s\n", opened.error.c_str());
            return 1;
        }
        std::unique_ptr<SqlitePreferences> prefs = std::move(*opened.value);
        World world(*prefs);
        world.RegisterScene(0, "Bench", [](World& w) {
            content::AddSaveStore(w);
            w.CreateObject("Picker").AddComponent<Picker>();
        });
        world.LoadScene(0);
        Picker* picker = world.FindObjectsOfType<Picker>().front();
        while (static_cast<long>(withPickup.size()) < pickups) {
            const auto t0 = std::chrono::steady_clock::now();
            world.Step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            (picker->pickup ? withPickup : without).push_back(ms);
        }
        if (!prefs->Save()) std::fprintf(stderr, "save_frame_bench: %s\n", prefs->lastError().c_str());
    }
    if (argc <= 2) fs::remove_all(dir);
    std::printf("pickups %zu: worst %.3f ms, median %.3f ms; frames without: worst %.3f ms, median %.3f ms\n",
                withPickup.size(), *std::max_element(withPickup.begin(), withPickup.end()),
                Median(withPickup), *std::max_element(without.begin(), without.end()), Median(without));
    return 0;
}

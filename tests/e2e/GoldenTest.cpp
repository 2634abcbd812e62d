// Golden runs: whole autoplayed levels whose final state of play must hash to the values checked in
// here, in debug, optimised and sanitised builds alike. Play is the runner, the task, the tagged
// objects (monsters, pickups, gates) and the preferences; what is only drawn or heard (texts,
// panels, scenery, sound) is left out, so new presentation does not move the values. A change that
// alters play on purpose changes them: run `e2e_tests --gtest_filter='*GoldenRun*'` and copy the
// hashes its failures print.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Json.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

constexpr long long kLevelFrames = 60 * 60 * 15;

uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The same value written back in one canonical form (objects in key order).
void Write(const json::Value& v, std::string& out) {
    if (v.isNull()) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&v.v)) {
        out += *b ? "true" : "false";
    } else if (const double* n = v.number()) {
        out += json::Number(*n);
    } else if (const std::string* s = v.string()) {
        out += json::Quote(*s);
    } else if (const json::Array* a = v.array()) {
        out += '[';
        for (const json::Value& e : *a) Write(e, out), out += ',';
        out += ']';
    } else if (const json::Object* o = v.object()) {
        out += '{';
        for (const auto& [k, e] : *o) out += json::Quote(k), out += ':', Write(e, out), out += ',';
        out += '}';
    }
}

bool Tagged(const json::Value& object) {
    const json::Object* o = object.object();
    if (!o) return false;
    auto tag = o->find("tag");
    return tag != o->end() && tag->second.string() && !tag->second.string()->empty() &&
           *tag->second.string() != "Untagged";
}

// What the player's run came to, from a dump.
std::string PlayOf(const std::string& dump) {
    const auto parsed = json::Parse(dump);
    const std::optional<json::Value>& v = parsed.value;
    const std::string& error = parsed.error;
    EXPECT_TRUE(v && v->object()) << error;
    if (!v || !v->object()) return {};
    std::string out;
    for (const char* key : {"frame", "scene", "runner", "task", "prefs", "objects"}) {
        auto it = v->object()->find(key);
        if (it == v->object()->end()) continue;
        out += key;
        out += '=';
        if (std::string_view(key) == "objects" && it->second.array()) {
            for (const json::Value& o : *it->second.array())
                if (Tagged(o)) Write(o, out), out += ';';
        } else {
            Write(it->second, out);
        }
        out += '\n';
    }
    return out;
}

std::string Hex(uint64_t v) {
    char s[24];
    std::snprintf(s, sizeof s, "0x%016" PRIx64, v);
    return s;
}

struct Golden {
    uint64_t seed;
    uint64_t hash;
};

void PrintTo(const Golden& g, std::ostream* os) {
    *os << "seed " << g.seed;
}

class GoldenRun : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenRun, FinalStateHashesToTheCheckedInValueUpdateItWhenPlayChangesOnPurpose) {
    const Golden g = GetParam();
    MemoryPreferences prefs;
    Game game(prefs);
    game.world().random().Seed(g.seed);
    game.world().log().Capture(true);
    HeadlessDriver driver(game);
    driver.SetAutoplay(true);
    ASSERT_EQ(driver.PlayOut(kLevelFrames), Autopilot::Outcome::Ended);
    EXPECT_FALSE(game.world().log().Contains("exception"));
    EXPECT_EQ(Hex(Fnv1a(PlayOf(driver.Dump()))), Hex(g.hash))
        << "seed " << g.seed << ": if play changed on purpose, check in the new hash";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenRun,
                         ::testing::Values(Golden{1, 0x4ff30f24bc77fd40ull},
                                           Golden{4242, 0x34f52e2b236bc9a4ull},
                                           Golden{9000000000000000000ull, 0xc89f79e3505a8056ull}),
                         [](const ::testing::TestParamInfo<Golden>& i) {
                             return "Seed" + std::to_string(i.param.seed);
                         });

}  // namespace
}  // namespace dl

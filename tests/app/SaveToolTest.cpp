/*
 * Runs the save tool's show, decode, encode and refusal paths inside the test process, with
 * preferences held in memory and string streams for input and output. Records come either from a
 * real save store built in a World or straight from the codec, which can also make records that
 * the game or encode would refuse. The text then goes from one command to the next, so that the
 * tool, the codec and the game's own reader are checked against each other. show takes its record
 * from the preferences, while decode and encode take theirs from the input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "codec/Base64.h"
#include "codec/NrbfWriter.h"
#include "content/scenes/SaveStore.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {
namespace {

struct Outcome {
    int code;
    std::string out, err;
};

// Each call gets fresh streams, so an Outcome holds the output of that one command; only prefs
// carries over between calls.
Outcome Tool(const std::string& command, IPreferences& prefs, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    int code = RunSaveTool(command, prefs, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveTool, ShowDecodeAndEncodeAgree) {
    MemoryPreferences prefs;
    {
        World world(prefs);
        // The scripted random value fixes the multiplier at 7, which the expected JSON relies on.
        // It has to be set before the store is added.
        world.random().Script({7});
        content::AddSaveStore(world);
        SaveLoad& store = *SaveLoad::Instance;
        // The amount is in raw coins, already multiplied: 7 * 20 = 140 is stored and reads as a
        // balance of 20.
        ASSERT_TRUE(store.AddCoins(int64_t{7} * 20));
        store.Save();
    }
    const std::string json =
        R"({"coins":140,"random":7,"balance":20,"enemy":["banshee","wendigo"],"capacity":4})";

    Outcome show = Tool("show", prefs);
    EXPECT_EQ(show.code, 0) << show.err;
    EXPECT_EQ(show.out, json + "\n");

    Outcome decode = Tool("decode", prefs, prefs.GetString("data") + "\n");
    EXPECT_EQ(decode.code, 0) << decode.err;
    EXPECT_EQ(decode.out, show.out);

    // The JSON fed back still has the balance that show adds. It is accepted because 140 / 7 is
    // 20; the refusal cases below include one that does not agree.
    Outcome encode = Tool("encode", prefs, json);
    EXPECT_EQ(encode.code, 0) << encode.err;
    EXPECT_EQ(encode.out, prefs.GetString("data") + "\n") << "the game's own text, byte for byte";

    // An edited record goes back in and the game reads it.
    Outcome edited =
        Tool("encode", prefs, R"({"coins":700,"random":7,"enemy":["trex","вендиго"],"capacity":9})");
    ASSERT_EQ(edited.code, 0) << edited.err;
    EXPECT_EQ(
        Tool("decode", prefs, edited.out).out,
        "{\"coins\":700,\"random\":7,\"balance\":100,\"enemy\":[\"trex\",\"вендиго\"],\"capacity\":9}\n");
    // The tool's closing newline is cut off, since the stored preference is the bare text.
    prefs.SetString("data", edited.out.substr(0, edited.out.size() - 1));
    World world(prefs);
    content::AddSaveStore(world);
    // 700 / 7 = 100, now worked out by the game and not by the tool.
    EXPECT_EQ(SaveLoad::Instance->gamedata->Balance(), 100);
    EXPECT_EQ(SaveLoad::Instance->gamedata->enemy, (std::vector<std::string>{"trex", "вендиго"}));
}

// The game calls such a record damaged; looking at it still shows what the stream holds, with no
// balance, since the game reads none from it.
TEST(SaveTool, ARecordWithAMultiplierOutsideTheRangeIsShownWithAWarning) {
    // 0 and 100 lie just outside the range on either side. -7 divides 140 evenly, so it is refused
    // for its range and not for a remainder.
    for (int random : {0, -7, 100, 150}) {
        codec::GameData r;
        r.coins = 140;
        r.random = random;
        r.enemy = {"nun"};
        const std::string text = codec::Base64Encode(codec::WriteSaveRecord(r));
        const std::string json = "{\"coins\":140,\"random\":" + std::to_string(random) +
                                 ",\"balance\":null,\"enemy\":[\"nun\"],\"capacity\":4}\n";
        MemoryPreferences prefs;
        prefs.SetString("data", text);
        for (const char* command : {"show", "decode"}) {
            SCOPED_TRACE(std::string(command) + " with multiplier " + std::to_string(random));
            // show reads the text from prefs and decode reads it from the input, so both are
            // supplied and one call serves either command.
            Outcome o = Tool(command, prefs, text + "\n");
            // The code is 1 although the whole record is printed, so a script can notice the
            // warning without parsing it.
            EXPECT_EQ(o.code, 1);
            EXPECT_EQ(o.out, json);
            EXPECT_NE(o.err.find("warning: the game treats this record as damaged: the multiplier " +
                                 std::to_string(random) + " is outside 1..99"),
                      std::string::npos)
                << o.err;
        }
    }
}

// What decode prints of a record the game plays goes back through encode to the same text, or decode
// says it would not.
TEST(SaveTool, DecodeSaysWhenEncodeWouldNotGiveTheRecordBack) {
    struct Case {
        const char* what;
        int32_t coins, random;
        std::vector<std::string> enemy;
        int32_t capacity;
        const char* refusal;  // nullptr: it goes back
    };
    // The first three records look odd but go back unchanged: 141 coins is no multiple of 7, yet
    // the coins are stored as they are. The last three are ones the game plays but encode does not
    // give back.
    const std::vector<Case> cases = {
        {"negative coins", -7, 7, {"nun"}, 4, nullptr},
        {"coins not a multiple", 141, 7, {}, 0, nullptr},
        {"the lowest coins", INT32_MIN, 3, {"mum"}, 4, nullptr},
        {"an id twice", 0, 7, {"nun", "nun"}, 4, "'nun' twice"},
        {"an empty id", 0, 7, {"nun", ""}, 4, "enemy[1]"},
        {"too many slots", 0, 7, {"nun"}, 70000, "capacity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codec::GameData r;
        r.coins = c.coins;
        r.random = c.random;
        r.enemy = c.enemy;
        r.capacity = c.capacity;
        const std::string text = codec::Base64Encode(codec::WriteSaveRecord(r));
        // This guards the table: a record the game calls damaged would make decode warn for
        // another reason.
        ASSERT_TRUE(SaveLoad::Read(text)) << "the game plays this record";
        MemoryPreferences prefs;
        Outcome decode = Tool("decode", prefs, text + "\n");
        Outcome encode = Tool("encode", prefs, decode.out);
        if (!c.refusal) {
            EXPECT_EQ(decode.code, 0) << decode.err;
            EXPECT_EQ(encode.code, 0) << encode.err;
            EXPECT_EQ(encode.out, text + "\n");
            continue;
        }
        EXPECT_EQ(decode.code, 1);
        EXPECT_NE(decode.err.find("warning: save encode would not take this record back"), std::string::npos)
            << decode.err;
        EXPECT_NE(decode.err.find(c.refusal), std::string::npos) << decode.err;
        // Either outcome justifies the warning: encode refuses the JSON, or it accepts it and
        // writes different text.
        EXPECT_TRUE(encode.code != 0 || encode.out != text + "\n") << "decode warned of nothing";
    }
}

TEST(SaveTool, RefusesBadInputWithAMessage) {
    struct Case {
        const char* command;
        std::string input;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"decode", "not base64!\n", "base64"},
        {"decode", "", "standard input"},
        {"decode", codec::Base64Encode(std::vector<uint8_t>{1, 2, 3}), "not a saved record"},
        {"encode", "{\"coins\":0,", "bad JSON"},
        {"encode", "[1,2]", "object"},
        {"encode", R"({"coins":0,"random":0,"enemy":[]})", "random"},
        {"encode", R"({"coins":0,"random":100,"enemy":[]})", "random"},
        {"encode", R"({"coins":0,"enemy":[]})", "random is missing"},
        {"encode", R"({"coins":7.5,"random":7,"enemy":[]})", "whole number"},
        {"encode", R"({"coins":1e12,"random":1,"enemy":[]})", "32 bits"},
        {"encode", R"({"coins":140,"random":7,"balance":21,"enemy":[]})", "balance 21"},
        {"encode", R"({"coins":0,"random":7,"enemy":["nun","mum","nun"]})", "'nun' twice"},
        {"encode", R"({"coins":0,"random":7,"enemy":["nun",""]})", "enemy[1]"},
        {"encode", R"({"coins":0,"random":7,"enemy":["nun",3]})", "enemy[1]"},
        {"encode", R"({"coins":0,"random":7,"enemy":"nun"})", "array"},
        {"encode", R"({"coins":0,"random":7})", "enemy is missing"},
        {"encode", R"({"coins":0,"random":7,"enemy":["a","b"],"capacity":1})", "capacity"},
        {"encode", R"({"coins":0,"random":7,"enemy":[],"capacty":4})", "unknown field 'capacty'"},
        {"encode", "{\"coins\":0,\"random\":7,\"enemy\":[\"n\xffn\"]}", "not valid UTF-8"},
        {"encode", "{\"coins\":0,\"random\":7,\"enemy\":[\"\xed\xa0\x80\"]}", "not valid UTF-8"},
        {"encode", R"({"coins":0,"random":7,"enemy":["\udc00"]})", "surrogate"},
        {"show", "", "no saved record"},
        {"wipe", "", "unknown command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.input);
        MemoryPreferences prefs;
        Outcome r = Tool(c.command, prefs, c.input);
        EXPECT_NE(r.code, 0);
        // Nothing may reach the output on a refusal, so redirecting it cannot save half a record.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST(SaveTool, ShowNamesTheTextTheGameKeptAside) {
    MemoryPreferences prefs;
    prefs.SetString("data", "%%%");
    prefs.SetString("data.owed", "nobody 20");
    {
        // Building the store is what makes the game read both texts, find them unusable and move
        // them to their ".damaged" keys. The world is gone again before the tool looks.
        World world(prefs);
        content::AddSaveStore(world);
    }
    // The game went on with a sound record; show prints it and names the text it kept.
    Outcome show = Tool("show", prefs);
    // The code is 0 here because the record now in place is sound; the kept texts are only
    // mentioned on the error stream.
    EXPECT_EQ(show.code, 0) << show.err;
    EXPECT_NE(show.out.find("\"random\""), std::string::npos) << show.out;
    EXPECT_NE(show.err.find("kept under \"data.damaged\": \"%%%\""), std::string::npos) << show.err;
    EXPECT_NE(show.err.find("kept under \"data.owed.damaged\": \"nobody 20\""), std::string::npos)
        << show.err;
}

}  // namespace
}  // namespace dl

// The headless script: every command as it reads and as it runs, its errors by line, the state dump,
// and the exit codes of a headless run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Json.h"
#include "app/Options.h"
#include "app/Script.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "run/SwipeController.h"

namespace dl {
namespace {

using K = ScriptCommand::Kind;

// The game as dreadlanes --headless runs it, with preferences that leave nothing behind.
struct Headless {
    // The order of these members matters: game is built on prefs and driver on game, and
    // destruction runs the other way round.
    MemoryPreferences prefs;
    Game game{prefs};
    HeadlessDriver driver{game};
    std::ostringstream out;

    World& world() { return game.world(); }
    // Parses and runs the whole text. Dumps gather in out over all calls, so Lines() returns those
    // of every script run so far.
    void Run(const std::string& script) { driver.RunScriptText(script, out); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};

json::Value ParseJson(const std::string& line) {
    auto v = json::Parse(line);
    EXPECT_TRUE(v) << v.error << "\n" << line;
    return v.value.value_or(json::Value{});
}

// The result points into v, so v must outlive it: callers keep the parsed value in a variable of
// its own first. A value that is no object gives one shared empty object instead of a null
// dereference.
const json::Object& Obj(const json::Value& v) {
    static const json::Object none;
    return v.object() ? *v.object() : none;
}

TEST(HeadlessScript, ReadsEveryCommandAndSkipsBlankAndCommentLines) {
    auto cmds = ParseScript(
        "# a comment\n"
        "seed 42\n"
        "\n"
        "  frames 120  \r\n"
        "press 540 960.5\n"
        "move -3 2e2\n"
        "release\n"
        "swipe left\n"
        "swipe right\n"
        "key escape\n"
        "click Main Menu\n"
        "pref played 3\n"
        "pref name dark lanes\n"
        "pref neg -7\n"
        "dump\n"
        "screen 720 1280");
    ASSERT_EQ(cmds.size(), 14u);
    EXPECT_EQ(cmds[0].kind, K::Seed);
    EXPECT_EQ(cmds[0].seed, 42u);
    EXPECT_EQ(cmds[0].line, 2);
    EXPECT_EQ(cmds[1].kind, K::Frames);
    // The indent, the trailing blanks and the carriage return of a Windows line end are all
    // dropped before the number is read.
    EXPECT_EQ(cmds[1].count, 120);
    EXPECT_EQ(cmds[1].line, 4);
    EXPECT_EQ(cmds[2].kind, K::Press);
    EXPECT_FLOAT_EQ(cmds[2].x, 540);
    EXPECT_FLOAT_EQ(cmds[2].y, 960.5f);
    EXPECT_EQ(cmds[3].kind, K::Move);
    EXPECT_FLOAT_EQ(cmds[3].x, -3);
    // Exponents are accepted: 2e2 is 200.
    EXPECT_FLOAT_EQ(cmds[3].y, 200);
    EXPECT_EQ(cmds[4].kind, K::Release);
    EXPECT_EQ(cmds[5].direction, -1);
    EXPECT_EQ(cmds[6].direction, 1);
    EXPECT_EQ(cmds[7].key, Key::Escape);
    EXPECT_EQ(cmds[8].kind, K::Click);
    EXPECT_EQ(cmds[8].name, "Main Menu");  // a name may hold spaces
    // A value that reads as a whole number is stored as an integer. Anything else is text up to
    // the end of the line, spaces included.
    EXPECT_TRUE(cmds[9].prefIsInt);
    EXPECT_EQ(cmds[9].prefInt, 3);
    EXPECT_FALSE(cmds[10].prefIsInt);
    EXPECT_EQ(cmds[10].name, "name");
    EXPECT_EQ(cmds[10].prefText, "dark lanes");
    EXPECT_EQ(cmds[11].prefInt, -7);
    EXPECT_EQ(cmds[12].kind, K::Dump);
    EXPECT_EQ(cmds[13].width, 720);
    EXPECT_EQ(cmds[13].height, 1280);
    // The last line counts without a newline at its end.
    EXPECT_EQ(cmds[13].line, 16);
}

TEST(HeadlessScript, ABadLineIsRefusedWithItsNumberAndWhatIsWrong) {
    struct Case {
        const char* script;
        const char* says;
    };
    // Each case is matched as a part of the message, so some leave out the line prefix. The second
    // one puts its error behind a blank line and a comment to show that these are counted. nan and
    // inf are refused although the usual C number parsers accept them, and 99999999999 is beyond
    // the 32-bit maximum of 2147483647.
    for (const Case& c : {
             Case{"jump 3", "line 1: unknown command 'jump'"},
             {"dump\n\n# x\nframes ten", "line 4: frames needs a whole number of 0 or more, not 'ten'"},
             {"frames -1", "line 1: frames needs a whole number"},
             {"frames 12x", "not '12x'"},
             {"frames", "line 1: frames needs a number of frames"},
             {"seed -4", "line 1: seed needs a whole number"},
             {"press 10", "line 1: press needs X and Y"},
             {"move 1 nan", "needs a number of pixels, not 'nan'"},
             {"press 1 inf", "not 'inf'"},
             {"release now", "line 1: release does not take 'now'"},
             {"swipe up", "swipe needs left or right, not 'up'"},
             {"key q", "unknown key 'q'"},
             {"click", "click needs the name of a button"},
             {"pref played", "pref needs a value after the key"},
             {"pref coins 99999999999", "does not fit a 32-bit integer"},
             {"screen 10 10", "screen needs a width and height from 64 to 16384"},
             {"dump now", "dump does not take 'now'"},
             {"frames 1 2", "frames does not take '2'"},
         }) {
        try {
            ParseScript(c.script);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A line is quoted as a terminal can show it: bounded, control bytes and invisible characters
// escaped. A byte-order mark that an editor put before the first line is no part of its command.
TEST(HeadlessScript, WhatABadLineQuotesIsBoundedAndVisibleAndALeadingMarkIsSkipped) {
    using namespace std::string_literals;
    const std::string bom = "\xEF\xBB\xBF";
    const auto cmds = ParseScript(bom + "frames 2\ndump");
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, K::Frames);

    struct Case {
        std::string script;
        std::string says;
    };
    for (const Case& c : {
             Case{"frames 1\n" + bom + "frames 2", "line 2: unknown command '\\uFEFFframes'"},
             {"fr\0mes 2"s, "unknown command 'fr\\x00mes'"},
             {"frames " + std::string(5000, '9') + "x", "not '" + std::string(60, '9') + "...'"},
             {"swipe \x1b[31mleft", "not '\\x1B[31mleft'"},
             {"key \xc3", "unknown key '\\xC3'"},
             {"dump " + std::string(300, 'z'), "dump does not take '" + std::string(60, 'z') + "...'"},
         }) {
        try {
            ParseScript(c.script);
            ADD_FAILURE() << "accepted: " << c.script.substr(0, 80);
        } catch (const ScriptError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_LT(what.size(), 300u) << what.substr(0, 300);
            for (char ch : what) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << what;
        }
    }

    // A button that is not there, with a name of any length, is named as briefly.
    Headless h;
    try {
        h.Run("click " + std::string(10000, 'n') + "\x01");
        ADD_FAILURE() << "clicked a button that is not there";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("named '" + std::string(60, 'n') + "...'"), std::string::npos)
            << std::string(e.what()).substr(0, 300);
        EXPECT_LT(std::string(e.what()).size(), 200u);
    }
}

TEST(HeadlessScript, NothingRunsWhenALaterLineIsBad) {
    Headless h;
    EXPECT_THROW(h.Run("pref played 9\nframes 5\nfly"), ScriptError);
    EXPECT_EQ(h.driver.frames(), 0);
    EXPECT_EQ(h.prefs.GetInt("played"), 0);
}

TEST(HeadlessScript, CommandsReachTheGameAsAPlayerWould) {
    Headless h;
    h.Run("seed 9\npref best 12\npref name dark lanes\nscreen 720 1280");
    EXPECT_EQ(h.prefs.GetInt("best"), 12);
    EXPECT_EQ(h.prefs.GetString("name"), "dark lanes");
    EXPECT_GE(h.prefs.saves(), 1);  // written through, as the game writes
    EXPECT_EQ(h.world().input().screenWidth(), 720);
    EXPECT_EQ(h.world().input().screenHeight(), 1280);
    // A second generator with the same seed must give the same first number. This holds only while
    // nothing has drawn from the world's generator since the seed command, so no frame may run
    // before this check.
    Random seeded(9);
    EXPECT_EQ(h.world().random().Range(0, 1 << 30), seeded.Range(0, 1 << 30));

    // Raw pointer events land in the next frame.
    h.Run("press 100 200\nframes 1");
    EXPECT_TRUE(h.world().input().GetMouseButtonDown());
    EXPECT_EQ(h.world().input().mousePosition(), (Vector2{100, 200}));
    h.Run("move 150 210\nframes 1");
    EXPECT_TRUE(h.world().input().GetMouseButton());
    EXPECT_EQ(h.world().input().mousePosition(), (Vector2{150, 210}));
    h.Run("release\nframes 1");
    EXPECT_TRUE(h.world().input().GetMouseButtonUp());
    EXPECT_EQ(h.world().input().mousePosition(), (Vector2{150, 210}));  // where the finger was
    // Three frames commands of one frame each: press, move and release queue their event and take
    // no frame themselves.
    EXPECT_EQ(h.driver.frames(), 3);

    // A key goes down in the first frame and up in the next.
    h.Run("key p");
    // Two more frames on top of the three above, one for down and one for up.
    EXPECT_EQ(h.driver.frames(), 5);
    EXPECT_FALSE(h.world().input().GetKey(Key::P));
}

TEST(HeadlessScript, ClickPressesAShownButtonAndNamesTheLineOfOneThatIsNot) {
    Headless h;
    // The menu's loading screen is a panel, not a button, and it is hidden.
    try {
        // The name is looked up when the command runs, not when the script is parsed. So this
        // error comes after frames 2 has taken effect, unlike a syntax error, which stops
        // everything.
        h.Run("frames 2\nclick Loading");
        ADD_FAILURE() << "clicked a hidden panel";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_STREQ(e.what(), "line 2: no active button named 'Loading'");
    }
    EXPECT_EQ(h.driver.frames(), 2);  // the lines before it ran

    h.Run("click Start");
    EXPECT_EQ(h.prefs.GetInt("played"), 1);  // counted when the button fired
    // The scene changes some frames after the click, so this steps until the run scene is active
    // and gives up after 200 frames.
    EXPECT_TRUE(h.driver.StepUntil(200, [&] { return h.world().activeSceneIndex() == 1; }));
    EXPECT_THROW(h.Run("click Start"), ScriptError);  // gone with the menu
}

TEST(HeadlessScript, SwipeMovesTheRunnerOneLaneWhileTheLanesAreOpen) {
    Headless h;
    h.driver.SetStartScene(1);
    // The preference is set before the first frame, so the scene starts as it does for a returning
    // player.
    h.Run("pref played 5\nframes 30");  // past the first gate: the first task is out
    // Read only after the script has run the scene's first frames. The reference is good as long
    // as this scene stays loaded.
    const SwipeController& runner = *SwipeController::Instance;
    ASSERT_FALSE(runner.locking);
    long long before = h.driver.frames();
    h.Run("swipe right");
    // The swipe command steps the frames of its own gesture, six of them, so no frames command has
    // to follow it.
    EXPECT_EQ(h.driver.frames() - before, 6);
    // The lanes lie at -2.5, 0 and 2.5; one swipe right from the centre ends at 2.5.
    EXPECT_EQ(runner.destination, 2.5f);
    h.Run("swipe right");  // no fourth lane: the swipe is used up
    EXPECT_EQ(runner.destination, 2.5f);
    // From 2.5 the first two swipes lead to 0 and then -2.5; the third finds no lane further left
    // and changes nothing.
    h.Run("swipe left\nswipe left\nswipe left");
    EXPECT_EQ(runner.destination, -2.5f);
}

// A key swipe is the runner's own swipe, taken by the step that reads the key: no pointer played
// over the frames after it.
TEST(HeadlessScript, AKeySwipeChangesTheDestinationInTheFrameTheKeyIsRead) {
    Headless h;
    h.driver.SetStartScene(1);
    h.Run("pref played 5\nframes 30");
    const SwipeController& runner = *SwipeController::Instance;
    ASSERT_FALSE(runner.locking);
    ASSERT_EQ(runner.destination, 0);
    // The cap ends the script after the key's first frame, the one whose sample has it down.
    const long long before = h.driver.frames();
    h.driver.SetFrameCap(before + 1);
    h.Run("key left");
    ASSERT_EQ(h.driver.frames(), before + 1);
    EXPECT_TRUE(h.world().input().GetKeyDown(Key::Left));
    EXPECT_FALSE(h.world().input().GetMouseButton());
    EXPECT_EQ(runner.destination, -2.5f);

    h.driver.SetFrameCap(-1);
    h.Run("key right\nkey d\nkey d");  // the third runs into the wall
    EXPECT_EQ(runner.destination, 2.5f);
}

TEST(HeadlessScript, DumpIsOneJsonLineOfTheRunnerTaskObjectsUiAndPreferences) {
    Headless h;
    // The first dump is taken in the menu before any frames command. The 120 frames after the
    // click cover both the change of scene and the start of the run.
    h.Run("pref played 5\ndump\nclick Start\nframes 120\ndump");
    auto lines = h.Lines();
    ASSERT_EQ(lines.size(), 2u);

    json::Value menu = ParseJson(lines[0]);
    const json::Object& m = Obj(menu);
    EXPECT_EQ(*m.at("scene").number(), 0);
    EXPECT_TRUE(m.at("runner").isNull());
    EXPECT_TRUE(m.at("task").isNull());
    EXPECT_EQ(*Obj(m.at("texts")).at("Title").string(), "DREAD LANES");
    EXPECT_EQ(*Obj(m.at("prefs")).at("played").number(), 5);

    json::Value run = ParseJson(lines[1]);
    const json::Object& r = Obj(run);
    EXPECT_EQ(*r.at("scene").number(), 1);
    // JSON numbers are read as double, hence the cast. dump is the last command, so its frame
    // equals the driver's total.
    EXPECT_EQ(*r.at("frame").number(), static_cast<double>(h.driver.frames()));
    const json::Object& runner = Obj(r.at("runner"));
    for (const char* field :
         {"camPos", "position", "destination", "forwardSpeed", "s", "health", "locking", "end"})
        EXPECT_TRUE(runner.count(field)) << field;
    EXPECT_EQ(runner.at("camPos").array()->size(), 3u);
    EXPECT_EQ(*runner.at("health").number(), 100);

    const json::Object& task = Obj(r.at("task"));
    ASSERT_TRUE(task.count("kind"));
    const std::string kind = *task.at("kind").string();
    EXPECT_TRUE(kind == "Text" || kind == "Color" || kind == "Symbol") << kind;
    EXPECT_FALSE(task.at("correctText").string()->empty());
    ASSERT_EQ(task.at("direction").array()->size(), 3u);
    // Tests both directions at once: text must be null for the kind Text and must not be null for
    // the other two.
    EXPECT_EQ(task.at("text").isNull(), kind == "Text");  // phrases have no lane options

    bool player = false, gate = false;
    for (const json::Value& o : *r.at("objects").array()) {
        const json::Object& ob = Obj(o);
        // The flags gather over all objects with no early exit, so the position of every object is
        // checked as well.
        player |= *ob.at("name").string() == "Player";
        gate |= *ob.at("tag").string() == "Unlock";
        EXPECT_EQ(ob.at("position").array()->size(), 3u);
    }
    EXPECT_TRUE(player);
    EXPECT_TRUE(gate);
    EXPECT_EQ(*Obj(r.at("texts")).at("Score").string(), "0");
    std::vector<std::string> panels;
    for (const json::Value& p : *r.at("panels").array()) panels.push_back(*p.string());
    // Finding Pause also shows that the list is filled; without that, the missing MenuPanel below
    // would prove little.
    EXPECT_NE(std::find(panels.begin(), panels.end(), "Pause"), panels.end());
    EXPECT_EQ(std::find(panels.begin(), panels.end(), "MenuPanel"), panels.end());  // hidden while running
    // string() gives a pointer, null when the value is not text, so this asks only for the type
    // and not for the content.
    EXPECT_TRUE(Obj(r.at("prefs")).at("data").string());
}

// Keys are whatever a script or an old record stored; ones that differ only in bytes that are not
// UTF-8 stay two keys in the dump, each read back as it was stored, and valid UTF-8 stays as it is.
TEST(HeadlessScript, DumpKeepsPreferenceKeysThatAreNotUtf8Apart) {
    Headless h;
    const std::string a = "k\xff", b = "k\xfe", c = "k\xc3\xbf";  // the last is U+00FF, valid
    h.Run("pref " + a + " 1\npref " + b + " 2\npref " + c + " 3\ndump");
    const std::vector<std::string> lines = h.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("\"k\xc3\xbf\":3"), std::string::npos) << "valid UTF-8 written as it is";
    const json::Value dump = ParseJson(line);
    const json::Object& prefs = Obj(Obj(dump).at("prefs"));
    ASSERT_TRUE(prefs.count(a) && prefs.count(b) && prefs.count(c));
    EXPECT_EQ(*prefs.at(a).number(), 1);
    EXPECT_EQ(*prefs.at(b).number(), 2);
    EXPECT_EQ(*prefs.at(c).number(), 3);
}

// The whole path of dreadlanes --headless: files, exit codes, messages.
class HeadlessRun : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        // Each test runs in a process of its own, several at once: the name must not collide.
        std::string path = ::testing::TempDir() + "dreadlanes-script-" + std::to_string(::getpid()) + "-" +
                           std::to_string(++files_) + ".txt";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before RunHeadless opens the file.
        std::ofstream(path) << text;
        paths_.push_back(path);
        return path;
    }
    // opt is a copy, so setting headless does not reach the caller. Each call builds a new Game,
    // but prefs, out and err are shared by all calls of a test.
    int Run(Options opt) {
        opt.headless = true;
        Game game(prefs);
        return RunHeadless(game, opt, out, err);
    }
    void TearDown() override {
        for (const auto& p : paths_) std::remove(p.c_str());
    }

    MemoryPreferences prefs;
    std::ostringstream out, err;

    std::vector<std::string> paths_;

private:
    int files_ = 0;
};

TEST_F(HeadlessRun, AScriptPrintsItsDumpsAndNothingElse) {
    Options opt;
    opt.script = Write("frames 3\ndump\nframes 2\ndump\n");
    EXPECT_EQ(Run(opt), 0);
    std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // 3 + 2 frames: the second dump counts from the start of the run, not from the first dump.
    EXPECT_NE(text.find("\"frame\":5"), std::string::npos);
}

TEST_F(HeadlessRun, BadScriptsStopWithExitCode2AndTheLine) {
    Options opt;
    opt.script = Write("frames 1\nclick Nowhere\ndump\n");
    EXPECT_EQ(Run(opt), 2);
    EXPECT_NE(err.str().find("line 2: no active button named 'Nowhere'"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");

    // Drops the messages of the run before, which would otherwise still be in err when the next
    // one is searched.
    err.str("");
    opt.script = Write("frames x\n");
    EXPECT_EQ(Run(opt), 2);
    // An error in the script text is reported with the path of the script in front of the line
    // number.
    EXPECT_NE(err.str().find(opt.script + ": line 1: frames needs a whole number"), std::string::npos)
        << err.str();

    err.str("");
    opt.script = ::testing::TempDir() + "dreadlanes-no-such-script.txt";
    EXPECT_EQ(Run(opt), 2);
    EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
}

// The size limit holds whatever the script is read from: a seek tells nothing of a device or a pipe.
TEST_F(HeadlessRun, AScriptIsReadWithinItsLimitFromAnySource) {
    constexpr size_t kLimit = 16 << 20;
    const std::string tail = "\nframes 1\n";
    std::string atLimit = Write(std::string(kLimit - tail.size(), '#') + tail);
    ASSERT_EQ(std::filesystem::file_size(atLimit), kLimit);
    auto whole = ReadScriptFile(atLimit);
    ASSERT_TRUE(whole.ok()) << whole.error;
    EXPECT_EQ(whole.value->size(), std::filesystem::file_size(atLimit));

    std::string fifo = ::testing::TempDir() + "dreadlanes-script-fifo-" + std::to_string(::getpid());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    paths_.push_back(fifo);
    // The writer gives up once the reader has stopped reading.
    std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&fifo] {
        int fd = ::open(fifo.c_str(), O_WRONLY);
        std::string block(1 << 16, '#');
        for (size_t sent = 0; fd >= 0 && sent <= kLimit + block.size();) {
            ssize_t n = ::write(fd, block.data(), block.size());
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        if (fd >= 0) ::close(fd);
    });
    auto piped = ReadScriptFile(fifo);
    writer.join();

    struct Case {
        std::string path;
        Result<std::string> got;
        const char* says;
    };
    const std::string over = Write(std::string(kLimit + 1, '#')), folder = ::testing::TempDir();
    const Case cases[] = {
        {over, ReadScriptFile(over), "is larger than 16 MiB"},
        {"/dev/zero", ReadScriptFile("/dev/zero"), "is larger than 16 MiB"},
        {fifo, std::move(piped), "is larger than 16 MiB"},
        {folder, ReadScriptFile(folder), "is a folder"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.got.ok()) << c.path;
        EXPECT_NE(c.got.error.find("'" + c.path + "' " + c.says), std::string::npos) << c.got.error;
    }
    std::signal(SIGPIPE, SIG_DFL);
}

TEST_F(HeadlessRun, TheFrameCapEndsAScriptQuietlyAndAnUnknownSceneIsRefused) {
    Options opt;
    opt.frames = 10;
    // The cap of 10 leaves 2 of the 100 frames after the first 8. The script ends there, so its
    // second dump is not run and the last line comes from opt.dump; running both would give three
    // lines.
    opt.script = Write("frames 8\ndump\nframes 100\ndump\n");
    opt.dump = true;
    EXPECT_EQ(Run(opt), 0);
    std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);  // the first dump, then the exit dump
    EXPECT_NE(text.rfind("\"frame\":10"), std::string::npos);

    Options bad;
    bad.scene = 7;
    bad.frames = 5;
    EXPECT_EQ(Run(bad), 2);
    EXPECT_NE(err.str().find("no scene with build index 7"), std::string::npos) << err.str();
}

TEST(HeadlessOptions, SceneAndDumpAreReadAndCheckedWithTheOthers) {
    Options o = *ParseOptions({"--headless", "--scene", "2", "--dump", "--autoplay", "--frames", "9"}).value;
    EXPECT_EQ(o.scene, 2);
    EXPECT_TRUE(o.dump);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.frames, 9);
    EXPECT_FALSE(ParseOptions({"--scene", "-1"}));
    EXPECT_FALSE(ParseOptions({"--scene", "5000"}));
    EXPECT_FALSE(ParseOptions({"--scene"}));
}

}  // namespace
}  // namespace dl

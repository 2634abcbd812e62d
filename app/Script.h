#pragma once
// The commands of a headless script, one per line; blank lines and lines starting with # are skipped.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Result.h"

namespace dl {

struct ScriptCommand {
    enum class Kind { Seed, Frames, Press, Move, Release, Swipe, Key, Click, Pref, Dump, Screen, Ads, Store };
    Kind kind = Kind::Dump;
    int line = 0;         // 1-based, in the script text
    uint64_t seed = 0;    // seed
    long long count = 0;  // frames
    float x = 0, y = 0;   // press, move: pixels from the top-left corner
    int direction = 0;    // swipe: -1 left, +1 right
    Key key = Key::None;  // key
    std::string name;     // click: the object; pref: the key
    bool prefIsInt = false;
    int prefInt = 0;
    std::string prefText;
    int width = 0, height = 0;  // screen
    // ads, store: the setting ("on", "delay", "init-fail", "hold", ...) and its value, if any
    std::string setting, value;
};

// A command that cannot be read, or that fails when it runs; what() names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Reads the whole script before anything runs, so a bad line stops it before the first frame.
std::vector<ScriptCommand> ParseScript(std::string_view text);

// The text of a script file of at most 16 MiB, or a message fit for the user.
Result<std::string> ReadScriptFile(const std::string& path);

}  // namespace dl

/*
 * Turns the text of a headless script into a list of typed commands, and reads that text from
 * disk. ParseScript cuts the text into lines, skips blank ones and comments, and hands each
 * remaining line to ParseLine, which picks the command from its first word and takes the arguments
 * through a LineParser. The parser eats the line from the left, so arguments must be asked for in
 * the order they are written. A bad line throws ScriptError with its number, so the caller gets
 * the whole list or nothing. ReadScriptFile reports its failures in a Result instead.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/InputText.h"
#include "app/ServiceOptions.h"

namespace dl {

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

namespace {

constexpr int kMinScreen = 64, kMaxScreen = 16384;

// '\r' counts as space so that files with Windows line ends parse the same; '\n' is absent because
// ParseScript has already split on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The next word of `rest`, taken off its front.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // With nothing left the loop does not run and the word comes back empty, which callers take as
    // a missing argument. "left  now" gives "left" and leaves "now".
    size_t n = 0;
    while (n < rest.size() && !IsSpace(rest[n])) ++n;
    std::string_view w = rest.substr(0, n);
    rest = Trim(rest.substr(n));
    return w;
}

// Succeeds only if the number uses up all of `s`: "12x" converts to 12 but stops at the x, so it
// is refused. A value too big for T is refused through `ec`, and so is a minus sign when T is
// unsigned, as for seed.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Judges the shape only, not the range: "-7" passes, while "-", "+7" and "7.5" do not.
bool LooksLikeInteger(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Holds the unread part of one line and words the errors for it. It keeps views, not copies, so
// the script text must outlive it.
class LineParser {
public:
    LineParser(int line, std::string_view command, std::string_view rest)
        : line_(line), cmd_(command), rest_(rest) {}

    // Being noreturn, it lets the callers below go on after a check as if the value were good.
    [[noreturn]] void Fail(const std::string& message) const { throw ScriptError(line_, message); }

    std::string_view Word(const char* what) {
        std::string_view w = NextWord(rest_);
        if (w.empty()) Fail(std::string(cmd_) + " needs " + what);
        return w;
    }
    // Everything left on the line, spaces inside included.
    std::string_view Rest(const char* what) {
        std::string_view r = Trim(rest_);
        if (r.empty()) Fail(std::string(cmd_) + " needs " + what);
        rest_ = {};
        return r;
    }
    // Refuses leftovers, so "frames 10 20" is an error rather than a run of 10 frames.
    void End() const {
        if (!Trim(rest_).empty()) Fail(std::string(cmd_) + " does not take " + QuotedInput(Trim(rest_)));
    }
    long long Count(const char* what) {
        std::string_view w = Word(what);
        long long n = 0;
        // Read as signed, so that "-5" parses and then gets the same message as a word or a number
        // too large for long long.
        if (!ParseWhole(w, n) || n < 0)
            Fail(std::string(cmd_) + " needs a whole number of 0 or more, not " + QuotedInput(w));
        return n;
    }
    float Coordinate(const char* what) {
        std::string_view w = Word(what);
        float v = 0;
        // from_chars also accepts "inf" and "nan" for a float, hence the finite check. Negative
        // positions are let through.
        if (!ParseWhole(w, v) || !std::isfinite(v))
            Fail(std::string(cmd_) + " needs a number of pixels, not " + QuotedInput(w));
        return v;
    }
    int ScreenSize(const char* what) {
        long long n = Count(what);
        if (n < kMinScreen || n > kMaxScreen)
            Fail(std::string(cmd_) + " needs a width and height from " + std::to_string(kMinScreen) + " to " +
                 std::to_string(kMaxScreen) + " pixels");
        // The range check above makes this narrowing lossless.
        return static_cast<int>(n);
    }

private:
    int line_;
    std::string_view cmd_;
    std::string_view rest_;
};

// Expects a trimmed line that is not empty. Only the fields that belong to the command are set;
// the rest keep their defaults.
ScriptCommand ParseLine(int line, std::string_view text) {
    std::string_view rest = text;
    std::string_view word = NextWord(rest);
    LineParser p(line, word, rest);
    ScriptCommand c;
    c.line = line;
    using K = ScriptCommand::Kind;
    if (word == "seed") {
        c.kind = K::Seed;
        std::string_view w = p.Word("a number");
        if (!ParseWhole(w, c.seed)) p.Fail("seed needs a whole number of 0 or more, not " + QuotedInput(w));
    } else if (word == "frames") {
        c.kind = K::Frames;
        c.count = p.Count("a number of frames");
    } else if (word == "press" || word == "move") {
        c.kind = word == "press" ? K::Press : K::Move;
        c.x = p.Coordinate("X and Y in pixels");
        c.y = p.Coordinate("X and Y in pixels");
    } else if (word == "release") {
        c.kind = K::Release;
    } else if (word == "swipe") {
        c.kind = K::Swipe;
        std::string_view w = p.Word("left or right");
        if (w == "left")
            c.direction = -1;
        else if (w == "right")
            c.direction = 1;
        else
            p.Fail("swipe needs left or right, not " + QuotedInput(w));
    } else if (word == "key") {
        c.kind = K::Key;
        std::string_view w = p.Word("a key name");
        c.key = KeyFromName(w);
        if (c.key == Key::None)
            p.Fail("unknown key " + QuotedInput(w) +
                   " (keys: left right up down a d w s escape p space enter f11, pad-up pad-down pad-left "
                   "pad-right pad-a pad-b pad-start)");
    } else if (word == "click") {
        c.kind = K::Click;
        // Takes the rest of the line, so a name with spaces inside needs no quotes.
        c.name = p.Rest("the name of a button");
    } else if (word == "pref") {
        c.kind = K::Pref;
        c.name = p.Word("a key and a value");
        std::string_view v = p.Rest("a value after the key");
        // The look of the value decides its type. "250" is stored as an integer and "12 lanes" as
        // text, while "99999999999" is an error instead of quietly turning into text.
        if (LooksLikeInteger(v)) {
            if (!ParseWhole(v, c.prefInt))
                p.Fail("the value " + QuotedInput(v) + " does not fit a 32-bit integer");
            c.prefIsInt = true;
        } else {
            c.prefText = v;
        }
    } else if (word == "dump") {
        c.kind = K::Dump;
    } else if (word == "screen") {
        c.kind = K::Screen;
        c.width = p.ScreenSize("a width and a height in pixels");
        c.height = p.ScreenSize("a width and a height in pixels");
    } else if (word == "ads") {
        c.kind = K::Ads;
        c.setting = p.Word("a mode or delay SECONDS");
        if (c.setting == "delay") {
            c.value = p.Word("seconds after delay");
            // The number is only checked here, so that a bad one stops the script before it runs;
            // the command keeps the text as written.
            if (!AdDelayFromText(c.value))
                p.Fail("ads delay needs seconds from 0 to 3600, not " + QuotedInput(c.value));
        } else if (!AdModeFromName(c.setting)) {
            p.Fail("ads needs one of: " + std::string(kAdModeNames) + " delay; not " +
                   QuotedInput(c.setting));
        }
    } else if (word == "store") {
        c.kind = K::Store;
        c.setting = p.Word("ok, hold, init-fail REASON or purchase-fail REASON");
        if (c.setting == "init-fail") {
            c.value = p.Word("a reason after init-fail");
            if (!InitFailureFromName(c.value))
                p.Fail("store init-fail needs one of: " + std::string(kInitFailureNames) + "; not " +
                       QuotedInput(c.value));
        } else if (c.setting == "purchase-fail") {
            c.value = p.Word("a reason after purchase-fail");
            if (!PurchaseFailureFromName(c.value))
                p.Fail("store purchase-fail needs one of: " + std::string(kPurchaseFailureNames) + "; not " +
                       QuotedInput(c.value));
        } else if (c.setting != "ok" && c.setting != "hold") {
            p.Fail("store needs ok, hold, init-fail or purchase-fail, not " + QuotedInput(c.setting));
        }
    } else {
        p.Fail("unknown command " + QuotedInput(word));
    }
    // Runs for every command, including those without arguments. After Rest nothing is left, so
    // click and pref pass.
    p.End();
    return c;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> out;
    // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first command.
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    int line = 0;
    // The test on `line` lets the loop run once for an empty text; that one line is blank and the
    // result is an empty list.
    while (!text.empty() || line == 0) {
        ++line;
        size_t nl = text.find('\n');
        // Without a newline `nl` is npos, and substr then takes everything that is left, so the
        // last line needs no line end.
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        std::string_view t = Trim(raw);
        // Skipped lines have already been counted, so errors give the number an editor shows. A #
        // counts only at the start: "frames 10 # wait" fails in End.
        if (t.empty() || t.front() == '#') continue;
        out.push_back(ParseLine(line, t));
    }
    return out;
}

Result<std::string> ReadScriptFile(const std::string& path) {
    using R = Result<std::string>;
    constexpr size_t kMaxScriptBytes = 16 << 20;
    const std::string script = "the script " + QuotedInput(path, kShownPathChars);
    std::error_code ec;
    // Opening a folder can succeed on some systems and fail only on reading, so it is asked about
    // first. With `ec` the question does not throw; on an error it answers false and the open
    // below decides.
    if (std::filesystem::is_directory(path, ec)) return R::Fail(script + " is a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) return R::Fail("cannot read " + script);
    // A seek says nothing of a pipe, a device or a file still growing: count what is read instead.
    std::string text;
    char chunk[1 << 16];
    while (file) {
        file.read(chunk, sizeof chunk);
        // The last read usually comes up short and sets the fail state, yet its bytes count: they
        // are appended before the loop tests the stream again.
        size_t got = static_cast<size_t>(file.gcount());
        // Checked before appending, so the text never grows past the limit; exactly 16 MiB is
        // still accepted.
        if (text.size() + got > kMaxScriptBytes) return R::Fail(script + " is larger than 16 MiB");
        text.append(chunk, got);
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
    // finish.
    if (file.bad()) return R::Fail("cannot read " + script);
    return R::Ok(std::move(text));
}

}  // namespace dl

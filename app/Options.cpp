/*
 * Reads the command line from left to right into one Options value, or gives the first thing found
 * wrong as a message. ParseOptions is the way in: it runs Parse, whose helpers throw BadOption
 * wherever a value proves bad, and turns that throw into a failed Result. A first argument of save
 * takes a short path of its own that accepts --data-dir and nothing else. Otherwise arguments are
 * matched one by one, a value given twice keeps the later one, and combinations are judged after
 * the loop, when order no longer matters.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

#include "app/InputText.h"
#include "app/ServiceOptions.h"

namespace dl {

// Kept by hand, apart from the chain of comparisons in Parse: an option added there shows up here
// only if a line is written for it. The text is a string literal, so the caller frees nothing.
const char* UsageText() {
    return "usage: dreadlanes [options]\n"
           "       dreadlanes save show|decode|encode|recover [--data-dir DIR]\n"
           "\n"
           "  --headless          run without window or sound\n"
           "  --script FILE       run the commands of FILE (headless)\n"
           "  --autoplay          play as a careful player would\n"
           "  --frames N          stop after N frames\n"
           "  --scene N           start in the scene of build index N (headless; default 0, the menu)\n"
           "  --dump              print the game state as JSON when the headless run ends\n"
           "  --seed N            seed the shared random generator\n"
           "  --data-dir DIR      keep preferences in DIR\n"
           "  --memory-prefs      keep preferences in memory only\n"
           "  --size WxH          window size (default 540x960)\n"
           "  --fullscreen        start in full screen (F11 toggles)\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
           "  --bench-frames N    time N rendered frames and print the figures\n"
           "  --first-frame       print the milliseconds from the process's start to the first\n"
           "                      frame on screen, then quit\n"
           "  --record-audio FILE write the sound of the run to FILE (WAV), in step with its frames\n"
           "  --mute              open no sound device\n"
           "  --ads MODE          the built-in ad network: on, never (loads), fail-show, off\n"
           "  --ad-delay SECONDS  seconds until an ad is loaded (default 2)\n"
           "  --store-init-fail REASON      the built-in store's start-up fails with REASON\n"
           "  --store-purchase-fail REASON  every confirmed purchase fails with REASON\n"
           "  --store-hold        paid purchases are owed until the next start\n"
           "  --reduced-effects on|off\n"
           "                      tone the screen effects down (no glitch, no distortion, no\n"
           "                      flickering lights); kept for later runs\n"
           "  --version           the game's version\n"
           "  --help              this text\n";
}

namespace {

// A bad option found deep in the parse; it never leaves ParseOptions, which hands its message back.
struct BadOption {
    std::string message;
    explicit BadOption(std::string m) : message(std::move(m)) {}
};

}  // namespace

static long long ParseCount(const std::string& opt, const std::string& v) {
    long long n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars stops at the first character that is no digit, so 12x parses as 12 and only the
    // end pointer gives it away. Empty text and a number past the range of long long come back as
    // an error code; a minus sign is accepted, hence the test for n < 0.
    if (ec != std::errc() || p != v.data() + v.size() || n < 0)
        throw BadOption(opt + " needs a whole number of 0 or more, not " + QuotedInput(v));
    return n;
}

// An empty value would otherwise mean the user's own data folder: the one place a test run must
// never touch.
static std::string DataDir(const std::string& v) {
    // Spaces and tabs alone count as empty too. Any other name is handed on unchanged, blanks
    // around it included.
    if (v.empty() || v.find_first_not_of(" \t") == std::string::npos)
        throw BadOption("--data-dir needs a folder, not an empty name");
    return v;
}

static Options Parse(const std::vector<std::string>& args) {
    Options o;
    size_t i = 0;
    auto value = [&](const std::string& opt) -> const std::string& {
        if (i + 1 >= args.size()) throw BadOption(opt + " needs a value");
        // Moves i onto the value, so the loop's own ++i then steps past it. The next argument is
        // taken whatever it looks like, even one that starts with two dashes.
        return args[++i];
    };
    if (!args.empty() && args[0] == "save") {
        o.saveCommand.push_back("save");
        if (args.size() < 2) throw BadOption("save needs one of: show, decode, encode, recover");
        // Taken without a check: RunSaveTool is what refuses a command it does not know.
        o.saveCommand.push_back(args[1]);
        i = 2;
        for (; i < args.size(); ++i) {
            if (args[i] == "--data-dir")
                o.dataDir = DataDir(value(args[i]));
            else
                throw BadOption("unknown option for save: " + QuotedInput(args[i]));
        }
        return o;
    }
    for (; i < args.size(); ++i) {
        // A reference to the argument, not to position i, so it still names the option after
        // value() has moved i on.
        const std::string& a = args[i];
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--memory-prefs")
            o.memoryPrefs = true;
        else if (a == "--first-frame")
            o.firstFrame = true;
        else if (a == "--seed")
            o.seed = static_cast<uint64_t>(ParseCount(a, value(a)));
        else if (a == "--frames")
            o.frames = ParseCount(a, value(a));
        else if (a == "--dump")
            o.dump = true;
        else if (a == "--scene") {
            long long n = ParseCount(a, value(a));
            // Tested while still a long long, so the cast to int below cannot cut a huge number
            // down to a valid one. ParseCount has already refused anything below 0.
            if (n > 1000) throw BadOption("--scene needs a build index from 0 to 1000");
            o.scene = static_cast<int>(n);
        } else if (a == "--bench-frames")
            o.benchFrames = ParseCount(a, value(a));
        else if (a == "--data-dir")
            o.dataDir = DataDir(value(a));
        else if (a == "--script")
            o.script = value(a);
        else if (a == "--screenshot")
            o.screenshot = value(a);
        else if (a == "--record-audio")
            o.recordAudio = value(a);
        else if (a == "--mute")
            o.mute = true;
        else if (a == "--reduced-effects") {
            const std::string& v = value(a);
            if (v != "on" && v != "off")
                throw BadOption("--reduced-effects needs on or off, not " + QuotedInput(v));
            // An explicit off is stored as false, which differs from leaving the optional unset:
            // only a given choice goes into the preferences.
            o.reducedEffects = v == "on";
        } else if (a == "--size") {
            const std::string& v = value(a);
            auto x = v.find('x');
            if (x == std::string::npos) throw BadOption("--size needs WxH, such as 540x960");
            // Split at the first x: 540x960 gives 540 and 960, while 1x2x3 leaves 2x3 for the
            // height, which ParseCount refuses. A missing side is empty text and is refused as
            // well.
            long long w = ParseCount(a, v.substr(0, x)), h = ParseCount(a, v.substr(x + 1));
            if (w < 64 || h < 64 || w > 16384 || h > 16384)
                throw BadOption("--size needs a width and height from 64 to 16384");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--ads") {
            const std::string& v = value(a);
            // The lookup's empty result doubles as the sign of an unknown name, so once the option
            // is accepted the field is set. The ad delay and both store failures below work the
            // same way.
            o.adMode = AdModeFromName(v);
            if (!o.adMode)
                throw BadOption("--ads needs one of: " + std::string(kAdModeNames) + "; not " +
                                QuotedInput(v));
        } else if (a == "--ad-delay") {
            const std::string& v = value(a);
            o.adDelay = AdDelayFromText(v);
            if (!o.adDelay) throw BadOption("--ad-delay needs seconds from 0 to 3600, not " + QuotedInput(v));
        } else if (a == "--store-init-fail") {
            const std::string& v = value(a);
            o.storeInitFailure = InitFailureFromName(v);
            if (!o.storeInitFailure)
                throw BadOption("--store-init-fail needs one of: " + std::string(kInitFailureNames) +
                                "; not " + QuotedInput(v));
        } else if (a == "--store-purchase-fail") {
            const std::string& v = value(a);
            o.storePurchaseFailure = PurchaseFailureFromName(v);
            if (!o.storePurchaseFailure)
                throw BadOption("--store-purchase-fail needs one of: " + std::string(kPurchaseFailureNames) +
                                "; not " + QuotedInput(v));
        } else if (a == "--store-hold") {
            o.storeHold = true;
        } else
            throw BadOption("unknown option " + QuotedInput(a) + " (see --help)");
    }
    // Waits for the end of the loop because either option of a clashing pair may come first. A
    // --bench-frames of 0 equals the default and does not clash.
    if (o.firstFrame && (o.headless || o.benchFrames > 0 || !o.screenshot.empty() || !o.script.empty()))
        throw BadOption(
            "--first-frame times the window as a player sees it: not with --headless, "
            "--bench-frames, --screenshot or --script");
    if (!o.script.empty() && !o.headless && o.screenshot.empty())
        throw BadOption("--script needs --headless (or --screenshot for a window run)");
    return o;
}

Result<Options> ParseOptions(const std::vector<std::string>& args) {
    try {
        return Result<Options>::Ok(Parse(args));
    } catch (const BadOption& e) {
        // Only BadOption is turned into a message; it has no std::exception base, and any other
        // exception, such as a failed allocation, passes through to the caller.
        return Result<Options>::Fail(e.message);
    }
}

}  // namespace dl

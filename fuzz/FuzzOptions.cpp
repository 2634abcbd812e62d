// Any command line (the input's NUL bytes part its arguments): the parser takes it, with values in
// their ranges, or refuses it with a message a terminal can show, whatever the arguments held.
#include <string>
#include <string_view>
#include <vector>

#include "app/InputText.h"
#include "app/Options.h"
#include "fuzz/FuzzCheck.h"

using dl::fuzz::Check;
constexpr const char* kTarget = "fuzz_options";

// A message quotes each argument in at most 60 characters of up to 6 bytes; the longest of its own
// words (a list of reasons) is under 200.
constexpr size_t kLongestMessage = 200 + 2 * 6 * dl::kShownInputChars;

bool Visible(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = dl::Utf8Length(s.substr(i));
        if (n == 0 || static_cast<unsigned char>(s[i]) < 0x20 || s[i] == 0x7f) return false;
        i += n;
    }
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    while (!text.empty() && args.size() < 64) {
        const size_t nul = text.find('\0');
        args.emplace_back(text.substr(0, nul));
        text = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
    }
    const auto parsed = dl::ParseOptions(args);
    if (!parsed) {
        Check(!parsed.error.empty(), kTarget, "a refusal without a message");
        Check(parsed.error.size() <= kLongestMessage, kTarget, "a message that quotes without a bound");
        Check(Visible(parsed.error), kTarget, "a message with a control byte or a byte that is not UTF-8");
        return 0;
    }
    const dl::Options& o = *parsed.value;
    Check(o.width >= 64 && o.width <= 16384 && o.height >= 64 && o.height <= 16384, kTarget,
          "a window size out of its range");
    Check(o.scene >= 0 && o.scene <= 1000, kTarget, "a scene out of its range");
    Check(o.frames >= -1 && o.benchFrames >= 0, kTarget, "a negative count");
    Check(!args.empty() && args[0] == "save" ? o.saveCommand.size() == 2 : o.saveCommand.empty(), kTarget,
          "a save command that was not asked for");
    if (!o.dataDir.empty())
        Check(o.dataDir.find_first_not_of(" \t") != std::string::npos, kTarget, "a blank data folder");
    if (o.adDelay) Check(*o.adDelay >= 0 && *o.adDelay <= 3600, kTarget, "an ad delay out of its range");
    return 0;
}

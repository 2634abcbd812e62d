// Any text: the script reader takes it whole or refuses it with a ScriptError that names a line of
// the text, never anything else thrown and never a command from a line that is not there. What a
// refusal quotes of the line is bounded and holds no control byte.

#include <algorithm>
#include <string_view>

#include "app/InputText.h"
#include "app/Script.h"
#include "fuzz/FuzzCheck.h"

using dl::fuzz::Check;
constexpr const char* kTarget = "fuzz_script";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        int last = 0;
        for (const dl::ScriptCommand& c : dl::ParseScript(text)) {
            Check(c.line > last && c.line <= lines, kTarget,
                  "a command from a line out of order or not in the text");
            last = c.line;
        }
    } catch (const dl::ScriptError& e) {
        Check(e.line() >= 1 && e.line() <= lines, kTarget, "an error naming a line not in the text");
        const std::string_view what = e.what();
        Check(what.size() > std::string_view("line 1: ").size(), kTarget, "an error without a reason");
        // Its own words (a list of keys) are under 200; a quote is at most 60 characters of 6 bytes.
        Check(what.size() < 220 + 6 * dl::kShownInputChars, kTarget, "an error that quotes without a bound");
        for (char c : what)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, kTarget,
                  "an error with a control byte");
    }
    return 0;
}

// Any text: the script reader takes it whole or refuses it with a ScriptError that names a line of
// the text, never anything else thrown and never a command from a line that is not there.

#include <algorithm>
#include <string_view>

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
        Check(std::string_view(e.what()).size() > std::string_view("line 1: ").size(), kTarget,
              "an error without a reason");
    }
    return 0;
}

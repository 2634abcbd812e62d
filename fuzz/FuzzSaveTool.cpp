// Any bytes, as the save tool's decode and as its encode reads them: it refuses with a reason, or
// what it gives back goes the other way and back again unchanged. Decode, edit, encode must never
// break on a record decode printed without a warning.
#include <sstream>
#include <string>
#include <string_view>

#include "app/SaveTool.h"
#include "engine/Preferences.h"
#include "fuzz/FuzzCheck.h"

using dl::fuzz::Check;
constexpr const char* kTarget = "fuzz_save";

namespace {

struct Told {
    int code;
    std::string out, err;
};

Told Tool(const char* command, std::string_view input) {
    dl::MemoryPreferences none;
    std::istringstream in{std::string(input)};
    std::ostringstream out, err;
    const int code = dl::RunSaveTool(command, none, in, out, err);
    return {code, out.str(), err.str()};
}

// A refusal says which command refused and why, on one line per thing it says.
void Refusal(const Told& t, std::string_view command) {
    Check(t.code == 1, kTarget, "a refusal with an exit code other than 1");
    Check(t.err.rfind("dreadlanes: save " + std::string(command) + ": ", 0) == 0 &&
              t.err.size() > command.size() + 20,
          kTarget, "a refusal without a reason");
    for (size_t i = 0; i + 1 < t.err.size(); ++i)
        Check(static_cast<unsigned char>(t.err[i]) >= 0x20 || t.err[i] == '\n', kTarget,
              "a message with a raw control byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As a "data" text: decode prints a record, and one it prints without a warning encodes to a
    // text that decodes to the same record.
    const Told decoded = Tool("decode", bytes);
    if (decoded.code != 0) {
        Refusal(decoded, "decode");
    } else {
        Check(decoded.err.empty(), kTarget, "a warning with exit code 0");
        const Told encoded = Tool("encode", decoded.out);
        Check(encoded.code == 0, kTarget, "encode refuses a record decode printed without a warning");
        const Told back = Tool("decode", encoded.out);
        Check(back.code == 0 && back.out == decoded.out, kTarget,
              "decode, encode, decode changed the record");
    }

    // As the JSON of a record: encode writes only what decode takes back unchanged.
    const Told encoded = Tool("encode", bytes);
    if (encoded.code != 0) {
        Refusal(encoded, "encode");
        return 0;
    }
    const Told shown = Tool("decode", encoded.out);
    Check(shown.code == 0, kTarget, "decode warns of or refuses what encode wrote");
    const Told again = Tool("encode", shown.out);
    Check(again.code == 0 && again.out == encoded.out, kTarget, "encode, decode, encode changed the text");
    return 0;
}

// Decoding accepts exactly the encoder's output: whatever decodes must encode
// back to the same text, and any bytes must survive encode then decode.

#include <algorithm>
#include <string_view>

#include "codec/Base64.h"
#include "fuzz/FuzzCheck.h"

namespace {

void Check(bool ok, const char* what) {
    dl::fuzz::Check(ok, "fuzz_base64", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = dl::codec::Base64Decode(text);
    if (decoded) {
        Check(dl::codec::Base64Encode(*decoded.value) == text,
              "decoded text is not what encoding gives back");
    } else {
        Check(!decoded.error.empty(), "refused without a reason");
    }

    std::span<const uint8_t> bytes(data, size);
    auto back = dl::codec::Base64Decode(dl::codec::Base64Encode(bytes));
    Check(back.ok(), back.error.c_str());
    Check(std::equal(bytes.begin(), bytes.end(), back.value->begin(), back.value->end()), "bytes changed");
    return 0;
}

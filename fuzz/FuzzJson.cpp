// Any text: the JSON reader refuses it with one "bad JSON" and an offset, or what it read is written
// and read back to the same value, and written again to the same text. Any bytes as a JSON string
// come back as they were.
#include <string>
#include <string_view>

#include "app/Json.h"
#include "fuzz/FuzzCheck.h"

using dl::fuzz::Check;
constexpr const char* kTarget = "fuzz_json";

namespace {

bool Same(const dl::json::Value& a, const dl::json::Value& b) {
    if (a.v.index() != b.v.index()) return false;
    if (const double* x = a.number()) return *x == *b.number();
    if (const std::string* x = a.string()) return *x == *b.string();
    if (const dl::json::Array* x = a.array()) {
        const dl::json::Array& y = *b.array();
        if (x->size() != y.size()) return false;
        for (size_t i = 0; i < x->size(); ++i)
            if (!Same((*x)[i], y[i])) return false;
        return true;
    }
    if (const dl::json::Object* x = a.object()) {
        const dl::json::Object& y = *b.object();
        if (x->size() != y.size()) return false;
        for (auto i = x->begin(), j = y.begin(); i != x->end(); ++i, ++j)
            if (i->first != j->first || !Same(i->second, j->second)) return false;
        return true;
    }
    return a.isNull() || std::get<bool>(a.v) == std::get<bool>(b.v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto quoted = dl::json::Parse(dl::json::Quote(text));
    Check(quoted && quoted.value->string() && *quoted.value->string() == text, kTarget,
          "a text that does not come back through Quote and Parse");

    const auto parsed = dl::json::Parse(text);
    if (!parsed) {
        const std::string& e = parsed.error;
        Check(e.rfind("bad JSON: ", 0) == 0 && e.find("bad JSON", 1) == std::string::npos, kTarget,
              "a refusal that does not say \"bad JSON\" once");
        Check(e.find(" at offset ") != std::string::npos, kTarget, "a refusal without its offset");
        Check(e.size() < 600, kTarget, "a refusal that quotes without a bound");
        return 0;
    }
    const std::string written = dl::json::Write(*parsed.value);
    const auto again = dl::json::Parse(written);
    Check(again.ok(), kTarget, "what was written does not parse");
    Check(Same(*parsed.value, *again.value), kTarget, "what was written parses to another value");
    Check(dl::json::Write(*again.value) == written, kTarget, "written twice, two texts");
    return 0;
}

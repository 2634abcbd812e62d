#pragma once
// Just enough JSON for the state dump and the save tool: a writer's quoting and a strict parser.
// The state dump's nesting is written by json::Writer (app/JsonWriter.h).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Result.h"

namespace dl::json {

// A JSON string literal, quotes included; control characters escaped, UTF-8 kept as it is, and each
// byte that is not UTF-8 written as \udc80 to \udcff (the lone low surrogate U+DC00 + the byte),
// which Parse reads back as that byte: texts that differ only in such bytes stay distinct.
std::string Quote(std::string_view s);
// Numbers as JSON writes them: whole floats without a fraction, others with up to 9 digits.
std::string Number(double v);
// The same, appended to out: a dump of thousands of values makes no string for each.
void AppendQuoted(std::string& out, std::string_view s);
void AppendNumber(std::string& out, double v);

struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value>;
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        v;
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(v); }
    const double* number() const { return std::get_if<double>(&v); }
    const std::string* string() const { return std::get_if<std::string>(&v); }
    const Array* array() const {
        auto p = std::get_if<std::shared_ptr<Array>>(&v);
        return p ? p->get() : nullptr;
    }
    const Object* object() const {
        auto p = std::get_if<std::shared_ptr<Object>>(&v);
        return p ? p->get() : nullptr;
    }
};

// Rejects anything that is not one complete JSON value (trailing text, bad escapes, depth > 64, a
// number past a double's range), saying what was wrong and at which offset. A leading UTF-8
// byte-order mark is skipped.
Result<Value> Parse(std::string_view text);
// A value as compact JSON that Parse reads back to the same value: numbers in full precision (unlike
// Number), strings as Quote writes them, an object's members in key order.
std::string Write(const Value& v);

}  // namespace dl::json

#pragma once

#include <optional>
#include <string>
#include <utility>

namespace codec {

// Either a value or a message saying why there is none. Decoders hand back
// their reason instead of throwing, since bad save text is an expected input;
// a dropped Result would be a failure nobody heard of.
template <class T>
struct [[nodiscard]] Result {
    std::optional<T> value;
    std::string error;

    static Result Ok(T v) { return Result{std::optional<T>(std::move(v)), {}}; }
    static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace codec

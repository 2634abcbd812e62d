#pragma once

#include <optional>
#include <string>
#include <utility>

namespace dl {

// Either a value or a message saying why there is none. What can fail in the ordinary course (bad
// save text, a missing device, a full disk) hands back its reason instead of throwing; exceptions
// are kept for broken invariants. A dropped Result would be a failure nobody heard of.
template <class T>
struct [[nodiscard]] Result {
    std::optional<T> value;
    std::string error;

    static Result Ok(T v) { return Result{std::optional<T>(std::move(v)), {}}; }
    static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
};

// For what gives nothing back but can still fail: Result<void>::Ok() or Result<void>::Fail(why),
// spelled Status. A default Status is a failure with no reason yet, as a default Result is.
template <>
struct [[nodiscard]] Result<void> {
    bool done = false;
    std::string error;

    static Result Ok() { return Result{true, {}}; }
    static Result Fail(std::string why) { return Result{false, std::move(why)}; }

    bool ok() const { return done; }
    explicit operator bool() const { return ok(); }
};
using Status = Result<void>;

}  // namespace dl

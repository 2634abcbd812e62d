#pragma once
// The one log. Everything the game reports goes here; tests read the captured lines and their levels.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dl {

enum class LogLevel : uint8_t { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    // Something went wrong and the game carried on as designed (a refused change).
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    // A failure: a step that threw, a save that could not be read.
    void Error(std::string_view line) { Write(LogLevel::Error, line); }
    void Write(LogLevel level, std::string_view line);

    // Lines are kept only while capturing, so steady play does not grow memory.
    void Capture(bool on) { capturing_ = on; }
    const std::vector<LogLine>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(std::string_view part) const;

    // Where lines also go (stderr in the game, nothing in tests): information as it was written,
    // warnings and errors after their prefix.
    void SetSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }
    // "" for information, "warning: " and "error: " for the others.
    static std::string_view Prefix(LogLevel level);

private:
    bool capturing_ = false;
    std::vector<LogLine> lines_;
    std::function<void(std::string_view)> sink_;
};

}  // namespace dl

#pragma once
// The one informational log. Everything the game reports goes here; tests read the captured lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Log {
public:
    void Info(std::string_view line);
    // Lines are kept only while capturing, so steady play does not grow memory.
    void Capture(bool on) { capturing_ = on; }
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(std::string_view part) const;
    // Where lines also go (stderr in the game, nothing in tests).
    void SetSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

private:
    bool capturing_ = false;
    std::vector<std::string> lines_;
    std::function<void(std::string_view)> sink_;
};

}  // namespace dl

/*
 * A line can go to two places independently: the captured list, with its level beside the bare
 * text, and the sink, with the prefix joined on.
 */
#include "engine/Log.h"

namespace dl {

std::string_view Log::Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    // The empty prefix tells Write to pass the line on without building a string.
    return {};
}

void Log::Write(LogLevel level, std::string_view line) {
    if (capturing_) lines_.push_back({level, std::string(line)});
    if (!sink_) return;
    const std::string_view prefix = Prefix(level);
    if (prefix.empty()) {
        sink_(line);  // the common case, and the debug lines of steady play: no copy
        return;
    }
    std::string full;
    full.reserve(prefix.size() + line.size());
    full.append(prefix).append(line);
    sink_(full);
}

bool Log::Contains(std::string_view part) const {
    // Captured text has no added prefix to match.
    for (const auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace dl

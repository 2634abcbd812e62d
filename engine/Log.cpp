#include "engine/Log.h"

namespace dl {

void Log::Info(std::string_view line) {
    if (capturing_) lines_.emplace_back(line);
    if (sink_) sink_(line);
}

bool Log::Contains(std::string_view part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace dl

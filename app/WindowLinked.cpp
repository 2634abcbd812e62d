#include <ostream>

#include "app/Options.h"
#include "app/WindowLink.h"
#include "platform/sdl/FailureBox.h"

namespace dl {

std::optional<int> WindowElsewhere(char**, std::ostream&) {
    return std::nullopt;
}

namespace {

// What a desktop menu starts; the rest come from a command line or a test, which read err.
bool PlayedUntilClosed(const Options& opt) {
    return !opt.headless && opt.frames < 0 && opt.script.empty() && opt.screenshot.empty() &&
           opt.benchFrames <= 0 && !opt.firstFrame;
}

}  // namespace

void TellStartFailure(const Options& opt, const std::string& why, std::ostream& err) {
    err << "dreadlanes: " << why << "\n";
    if (PlayedUntilClosed(opt))
        static_cast<void>(sdl::ShowFailureBox("Dread Lanes could not start:\n\n" + why));
}

}  // namespace dl

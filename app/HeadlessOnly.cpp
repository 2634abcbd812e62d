// The stand-in for the window front end in a binary that runs headless itself. Built with
// DL_WINDOW_FROM_BIN (dreadlanes), it hands a window start to dreadlanes-window, found beside it as
// built or where installing puts it (DL_WINDOW_FROM_BIN, from the binaries' folder). Without it
// (dreadlanes-headless), it refuses the window.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/WindowLink.h"
#include "app/WindowRun.h"

namespace dl {

namespace {

#ifdef DL_WINDOW_FROM_BIN

namespace fs = std::filesystem;

constexpr const char* kWindowBinary = "dreadlanes-window";

int HandOff(char** argv, std::ostream& err) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "dreadlanes: cannot start the window: cannot tell where this binary is (" << ec.message()
            << ")\n";
        return 1;
    }
    std::string tried;
    for (const fs::path& dir : {self.parent_path(), self.parent_path() / DL_WINDOW_FROM_BIN}) {
        const fs::path window = (dir / kWindowBinary).lexically_normal();
        ::execv(window.c_str(), argv);  // comes back only when it failed
        const int why = errno;
        if (why != ENOENT) {
            err << "dreadlanes: cannot start the window: " << window.string() << ": " << std::strerror(why)
                << "\n";
            return 1;
        }
        tried += (tried.empty() ? "" : " or ") + window.string();
    }
    err << "dreadlanes: cannot start the window: no " << kWindowBinary << " at " << tried
        << "; add --headless, or install the game again\n";
    return 1;
}

#else

constexpr const char* kRefusal =
    "dreadlanes: this binary only runs headless: add --headless, or run a dreadlanes built with the window\n";

#endif

}  // namespace

std::optional<int> WindowElsewhere([[maybe_unused]] char** argv, std::ostream& err) {
#ifdef DL_WINDOW_FROM_BIN
    return HandOff(argv, err);
#else
    err << kRefusal;
    return 2;
#endif
}

// No window here to show a box in.
void TellStartFailure(const Options&, const std::string& why, std::ostream& err) {
    err << "dreadlanes: " << why << "\n";
}

// main() asks WindowElsewhere first, which never lets a window start get this far.
int RunWindow(Game&, const Options&) {
    std::cerr << "dreadlanes: no window in this binary\n";
    return 2;
}

}  // namespace dl

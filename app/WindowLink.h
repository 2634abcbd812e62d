#pragma once
// Which binary opens the window. dreadlanes-window links the window front end (WindowLinked.cpp
// beside WindowRun.cpp) and opens it itself. dreadlanes and dreadlanes-headless link a stand-in
// instead (HeadlessOnly.cpp), so their headless starts load none of the window's, the GL's or the
// sound device's libraries: dreadlanes hands a window start to dreadlanes-window, and
// dreadlanes-headless refuses it.
#include <iosfwd>
#include <optional>
#include <string>

namespace dl {

struct Options;

// Asked by main for a start without --headless, before it opens the data folder. Nothing when this
// binary opens the window itself. Otherwise the exit code, once err has been told why: 2 where the
// binary only runs headless, 1 where the window binary could not be started. A hand-off that works
// does not return: the window binary takes over the process with the same arguments.
std::optional<int> WindowElsewhere(char** argv, std::ostream& err);

// A start that fails before the game is shown: why goes to err, and, from the window binary, to a
// message box as well for a run played until its window closes (what a desktop menu starts, with
// no terminal to read), when there is a display. Scripted, pictured and timed runs tell err alone,
// so nothing waits there for a click.
void TellStartFailure(const Options& opt, const std::string& why, std::ostream& err);

}  // namespace dl

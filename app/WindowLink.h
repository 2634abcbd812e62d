#pragma once
// Which binary opens the window. dreadlanes-window links the window front end (WindowLinked.cpp
// beside WindowRun.cpp) and opens it itself. dreadlanes and dreadlanes-headless link a stand-in
// instead (HeadlessOnly.cpp), so their headless starts load none of the window's, the GL's or the
// sound device's libraries: dreadlanes hands a window start to dreadlanes-window, and
// dreadlanes-headless refuses it.
#include <iosfwd>
#include <optional>

namespace dl {

// Asked by main for a start without --headless, before it opens the data folder. Nothing when this
// binary opens the window itself. Otherwise the exit code, once err has been told why: 2 where the
// binary only runs headless, 1 where the window binary could not be started. A hand-off that works
// does not return: the window binary takes over the process with the same arguments.
std::optional<int> WindowElsewhere(char** argv, std::ostream& err);

}  // namespace dl

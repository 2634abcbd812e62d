#pragma once
// Whether the window front end was linked in. dreadlanes links it (WindowLinked.cpp beside
// WindowRun.cpp); dreadlanes-headless links a stand-in instead (HeadlessOnly.cpp), so a headless
// start loads none of the window's, the GL's or the sound device's libraries.
#include <iosfwd>

namespace dl {

// False, once err has been told why, in a binary that only runs headless; main then exits with 2
// before it opens the data folder.
bool CanOpenWindow(std::ostream& err);

}  // namespace dl

#pragma once
// Support and modding: the saved record as JSON, and back.
#include <iosfwd>
#include <string>

namespace dl {

class IPreferences;

// command: "show", "decode" or "encode". Returns the process exit code.
int RunSaveTool(const std::string& command, IPreferences& prefs, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace dl

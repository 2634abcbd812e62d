#pragma once
// Support and modding: the saved record as JSON, and back.
#include <iosfwd>
#include <string>

namespace dl {

class IPreferences;

// command: "show", "decode" or "encode", on the preferences given. Returns the process exit code.
int RunSaveTool(const std::string& command, IPreferences& prefs, std::istream& in, std::ostream& out,
                std::ostream& err);
// What `dreadlanes save ...` runs: show looks at the folder without creating or changing anything,
// decode and encode work on text alone, recover rebuilds a damaged database.
int RunSaveCommand(const std::string& command, const std::string& dataDir, std::istream& in,
                   std::ostream& out, std::ostream& err);

}  // namespace dl

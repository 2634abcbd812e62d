#include "app/SaveTool.h"

#include <ostream>

namespace dl {

int RunSaveTool(const std::string& command, IPreferences&, std::istream&, std::ostream&, std::ostream& err) {
    err << "dreadlanes: save " << command << " is not available yet\n";
    return 1;
}

}  // namespace dl

#pragma once
// Saved records made the way a player's tools make them: through the save tool's encoder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/SaveTool.h"
#include "engine/Preferences.h"

namespace dl::testing {

// A "data" text for a record with no coins that unlocks exactly these monsters, for `pref data`.
inline std::string UnlockingRecord(const std::vector<std::string_view>& ids) {
    std::string json = R"({"coins":0,"random":1,"enemy":[)";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) json += ',';
        json += '"' + std::string(ids[i]) + '"';
    }
    json += "]}";
    MemoryPreferences none;
    std::istringstream in(json);
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveTool("encode", none, in, out, err), 0) << err.str();
    std::string data = out.str();
    while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
    return data;
}

}  // namespace dl::testing

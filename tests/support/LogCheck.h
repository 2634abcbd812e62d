#pragma once
// Holds a test to its world's log. The engine catches what a step throws and only logs it, so a test
// that never reads the log passes over a broken step. When the check ends (with the test's scene),
// every error line must match a part the test declared, and every declared part must have come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace dl::testing {

class LogCheck {
public:
    explicit LogCheck(Log& log) : log_(log) { log_.Capture(true); }
    ~LogCheck() { Verify(); }
    LogCheck(const LogCheck&) = delete;
    LogCheck& operator=(const LogCheck&) = delete;

    // A line containing part must come, at any level; error lines containing it are no failure.
    void Expect(std::string part) { expected_.push_back(std::move(part)); }

    // Where the log stands now, to ask later what came after.
    size_t Mark() const { return log_.lines().size(); }
    bool LoggedSince(size_t mark, std::string_view part) const {
        const auto& lines = log_.lines();
        for (size_t i = mark; i < lines.size(); ++i)
            if (lines[i].text.find(part) != std::string::npos) return true;
        return false;
    }

    // The last lines, each after its level, for a failure's message.
    std::string Tail(size_t count = 20) const {
        const auto& lines = log_.lines();
        std::string out;
        for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
            out.append("  ").append(Log::Prefix(lines[i].level)).append(lines[i].text).append("\n");
        return out.empty() ? "  (nothing logged)\n" : out;
    }

    // Reports once; the destructor calls it for tests that did not.
    void Verify() {
        if (verified_) return;
        verified_ = true;
        // The same failure tends to come every frame: each text once, with its count.
        std::vector<std::pair<std::string_view, size_t>> unexpected;
        for (const LogLine& l : log_.lines()) {
            if (l.level != LogLevel::Error || Declared(l.text)) continue;
            auto seen = std::find_if(unexpected.begin(), unexpected.end(),
                                     [&](const auto& u) { return u.first == l.text; });
            if (seen == unexpected.end())
                unexpected.emplace_back(l.text, 1);
            else
                ++seen->second;
        }
        if (!unexpected.empty()) {
            constexpr size_t kShown = 10;
            std::string shown;
            for (size_t i = 0; i < unexpected.size() && i < kShown; ++i) {
                shown.append("  ").append(unexpected[i].first);
                if (unexpected[i].second > 1)
                    shown.append(" (" + std::to_string(unexpected[i].second) + " times)");
                shown.append("\n");
            }
            if (unexpected.size() > kShown)
                shown.append("  ... and " + std::to_string(unexpected.size() - kShown) + " other lines\n");
            ADD_FAILURE()
                << "error lines the test did not expect (declare an intended one with ExpectLogged):\n"
                << shown;
        }
        std::string missing;
        for (const std::string& part : expected_)
            if (!LoggedSince(0, part)) missing.append("  \"").append(part).append("\"\n");
        if (!missing.empty())
            ADD_FAILURE() << "expected log lines that never came:\n"
                          << missing << "the log ends:\n"
                          << Tail();
    }

private:
    bool Declared(const std::string& text) const {
        for (const std::string& part : expected_)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    Log& log_;
    std::vector<std::string> expected_;
    bool verified_ = false;
};

}  // namespace dl::testing

#pragma once
// Whole files in and out, and the game's executable run through the shell with its output kept.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dl::testing {

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// One word for the shell, whatever it holds.
inline std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct CommandResult {
    int code;
    std::string out, err;
};

// Runs the command line with its output and errors sent to files in scratch, and reads them back.
inline CommandResult RunCaptured(const std::string& command, const std::filesystem::path& scratch) {
    const std::filesystem::path out = scratch / "out.txt", err = scratch / "err.txt";
    const std::string cmd = command + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace dl::testing

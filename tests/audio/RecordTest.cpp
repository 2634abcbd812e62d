// --record-audio: a headless run's sound written to a WAV file in step with its frames, the same
// every time for the same run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "engine/Preferences.h"

namespace dl {
namespace {

// Plays one script in a headless run and hands back the bytes of the WAV it wrote. The seed and
// scene are fixed and each call starts from a new Game with empty preferences, so two calls with
// the same script must give the same bytes.
std::string Record(const std::string& name, const std::string& script, bool mute = false) {
    const auto dir = std::filesystem::temp_directory_path() / "dreadlanes-record-test";
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / name).string(), txt = (dir / (name + ".txt")).string();
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(txt) << script;
    MemoryPreferences prefs;
    Game game(prefs);
    std::ostringstream out, err;
    std::vector<std::string> args = {"--headless", "--seed",         "4", "--scene", "1", "--script",
                                     txt,          "--record-audio", wav};
    if (mute) args.push_back("--mute");
    Options opt = *ParseOptions(args).value;
    // A non-fatal check, since gtest's ASSERT macros need a function that returns void. After a
    // failed run the caller still gets whatever the file holds.
    EXPECT_EQ(RunHeadless(game, opt, out, err), 0) << err.str();
    std::ifstream in(wav, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads four bytes as a little-endian number, from the highest down: 80 BB 00 00 gives 0xBB80,
// which is 48000. The cast to unsigned char keeps bytes of 0x80 and up from being sign-extended
// over the rest.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

TEST(RecordAudio, AScriptedRunWritesItsSoundFrameByFrameTheSameEveryTime) {
    const std::string script = "pref played 3\nframes 300\nswipe left\nframes 114\n";
    const std::string wav = Record("run.wav", script);
    // Stops here on a short file, because the fixed header offsets below would read past its end.
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 24), 48000u);
    // 420 frames at 60 a second: 7 s of 16-bit stereo.
    EXPECT_EQ(U32(wav, 40), 7u * 48000 * 4);
    EXPECT_EQ(wav.size(), 44u + U32(wav, 40));

    std::vector<int16_t> pcm((wav.size() - 44) / 2);
    std::memcpy(pcm.data(), wav.data() + 44, pcm.size() * 2);
    double sum = 0;
    int peak = 0;
    for (int16_t s : pcm) {
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sum / static_cast<double>(pcm.size())) / 32767;
    EXPECT_GT(rms, 0.02);
    // 0.89 of full scale is 29162 once cut to an integer; the one added leaves room for rounding
    // in the samples.
    EXPECT_LE(peak, static_cast<int>(0.89f * 32767) + 1);

    EXPECT_EQ(Record("again.wav", script), wav);
}

TEST(RecordAudio, AMutedRecordingRunsAsLongButHoldsOnlySilence) {
    const std::string script = "pref played 3\nframes 240\n";
    const std::string heard = Record("heard.wav", script), muted = Record("muted.wav", script, true);
    ASSERT_EQ(muted.size(), heard.size());
    // The search starts at 44, past the header, whose own bytes are not all zero.
    EXPECT_NE(heard.find_first_not_of('\0', 44), std::string::npos) << "the unmuted run is heard";
    EXPECT_EQ(muted.find_first_not_of('\0', 44), std::string::npos)
        << "a sample of sound in a muted recording";
}

TEST(RecordAudio, AFileThatCannotBeWrittenStopsTheRunWithAMessage) {
    MemoryPreferences prefs;
    Game game(prefs);
    std::ostringstream out, err;
    Options opt =
        *ParseOptions({"--headless", "--frames", "5", "--record-audio", "/nonexistent/dir/x.wav"}).value;
    EXPECT_EQ(RunHeadless(game, opt, out, err), 1);
    EXPECT_NE(err.str().find("cannot write /nonexistent/dir/x.wav"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace dl

// The saved record's way to and from its text: what every save and load pays, beside a plain
// Base64 written the obvious way as the yardstick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codec/Base64.h"
#include "codec/GameData.h"
#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"

namespace {

// One fixed record with 18 names in `enemy`. Every benchmark here starts from it, so their times
// concern the same data.
dl::codec::GameData EveryKind() {
    dl::codec::GameData g;
    g.random = 37;
    g.coins = 37 * 1234;
    g.enemy = {"alien",      "banshee",  "cobra",    "drago",    "jawshark", "jeerachi",
               "mum",        "nun",      "penywise", "sarancha", "scp196",   "sirenhead",
               "slenderman", "tarantul", "titan",    "trex",     "wendigo",  "zubear"};
    return g;
}

// The yardstick: one output buffer, a table lookup per character, no checks beyond the alphabet.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void PlainEncode(const std::vector<uint8_t>& in, std::string& out) {
    // Four characters for each group of three bytes, the last one rounded up: 4 bytes give 8. The
    // indexed writes below rely on this size.
    out.resize((in.size() + 2) / 3 * 4);
    size_t o = 0, i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        // Three bytes form one 24-bit number, read off six bits at a time: 0x4D, 0x61, 0x6E give
        // 19, 22, 5, 46, which is "TWFu".
        const uint32_t n = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        out[o++] = kAlphabet[n >> 18 & 63];
        out[o++] = kAlphabet[n >> 12 & 63];
        out[o++] = kAlphabet[n >> 6 & 63];
        out[o++] = kAlphabet[n & 63];
    }
    if (i < in.size()) {
        // One or two bytes are left. One gives two characters and "==", so 0x4D becomes "TQ==";
        // two give three characters and a single "=".
        const bool two = in.size() - i == 2;
        const uint32_t n = uint32_t{in[i]} << 16 | (two ? uint32_t{in[i + 1]} << 8 : 0);
        out[o++] = kAlphabet[n >> 18 & 63];
        out[o++] = kAlphabet[n >> 12 & 63];
        out[o++] = two ? kAlphabet[n >> 6 & 63] : '=';
        out[o++] = '=';
    }
}

std::vector<uint8_t> PlainDecode(const std::string& text) {
    // The alphabet turned round, built on the first call and kept for later ones. The uint8_t
    // casts keep the index from going negative where char is signed.
    static const auto table = [] {
        std::vector<int8_t> t(256, -1);
        for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
        return t;
    }();
    std::vector<uint8_t> out(text.size() / 4 * 3);
    size_t o = 0, pad = 0;
    uint32_t n = 0;
    int held = 0;
    for (char c : text) {
        if (c == '=') {
            ++pad;
            continue;
        }
        // Each character shifts in six bits, and the fourth completes three bytes: "TWFu" makes n
        // 0x4D616E, written out as 0x4D, 0x61 and 0x6E.
        n = n << 6 | static_cast<uint32_t>(table[static_cast<uint8_t>(c)]);
        if (++held == 4) {
            out[o++] = static_cast<uint8_t>(n >> 16);
            out[o++] = static_cast<uint8_t>(n >> 8);
            out[o++] = static_cast<uint8_t>(n);
            n = 0;
            held = 0;
        }
    }
    out.resize(out.size() - pad);
    return out;
}

// Both buffers live outside the loop so that later passes can reuse their capacity. DoNotOptimize
// keeps the compiler from discarding text nobody reads.
void BM_SaveEncode(benchmark::State& state) {
    const dl::codec::GameData g = EveryKind();
    std::vector<uint8_t> bytes;
    std::string text;
    for (auto _ : state) {
        dl::codec::WriteSaveRecord(g, bytes);
        dl::codec::Base64Encode(bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveEncode);

// The text is made before the loop, so only decoding and reading are timed.
void BM_SaveLoad(benchmark::State& state) {
    const std::string text = dl::codec::Base64Encode(dl::codec::WriteSaveRecord(EveryKind()));
    for (auto _ : state) {
        auto bytes = dl::codec::Base64Decode(text);
        auto record = dl::codec::ReadSaveRecord(*bytes.value);
        benchmark::DoNotOptimize(record.value->coins);
    }
}
BENCHMARK(BM_SaveLoad);

// The read alone, from bytes already decoded: what of a load the stream reader takes.
void BM_SaveRead(benchmark::State& state) {
    const std::vector<uint8_t> bytes = dl::codec::WriteSaveRecord(EveryKind());
    for (auto _ : state) {
        auto record = dl::codec::ReadSaveRecord(bytes);
        benchmark::DoNotOptimize(record.value->coins);
    }
}
BENCHMARK(BM_SaveRead);

// Argument 0 runs the codec's encoder and 1 the plain one, on the same bytes and into the same
// kind of reused string, so the two times compare directly.
void BM_Base64Encode(benchmark::State& state) {
    const std::vector<uint8_t> bytes = dl::codec::WriteSaveRecord(EveryKind());
    std::string text;
    for (auto _ : state) {
        if (state.range(0) == 0)
            dl::codec::Base64Encode(bytes, text);
        else
            PlainEncode(bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(state.range(0) == 0 ? "ours" : "plain");
}
BENCHMARK(BM_Base64Encode)->Arg(0)->Arg(1);

// Here the result is created and destroyed in each pass, so the plain decoder's time includes
// allocating its vector, unlike the encoding benchmark with its reused output.
void BM_Base64Decode(benchmark::State& state) {
    const std::string text = dl::codec::Base64Encode(dl::codec::WriteSaveRecord(EveryKind()));
    for (auto _ : state) {
        if (state.range(0) == 0) {
            auto r = dl::codec::Base64Decode(text);
            benchmark::DoNotOptimize(r.value->data());
        } else {
            auto r = PlainDecode(text);
            benchmark::DoNotOptimize(r.data());
        }
    }
    state.SetLabel(state.range(0) == 0 ? "ours" : "plain");
}
BENCHMARK(BM_Base64Decode)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

/*
 * Samples go to disk as they arrive, behind a 44-byte header that Open writes with a size of zero
 * and Close rewrites once the length is known. A failed disk write stops nothing: it sets failed_,
 * which Close turns into its returned Status. The destructor closes too but drops that result, so
 * a caller who wants to hear of a failure calls Close itself.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace dl::audio {

namespace {

void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Header(unsigned char (&h)[44], int rate, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // PCM
    Put16(h + 22, 2);
    Put32(h + 24, static_cast<uint32_t>(rate));
    // Four bytes per stereo frame: 48000 Hz gives 192000 bytes a second.
    Put32(h + 28, static_cast<uint32_t>(rate) * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

}  // namespace

WavWriter::~WavWriter() {
    static_cast<void>(Close());
}

Status WavWriter::Open(const std::string& path, int rate) {
    static_cast<void>(Close());
    path_ = path;
    rate_ = rate;
    frames_ = 0;
    failed_ = false;
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) return Status::Fail("cannot write " + path + ": " + std::strerror(errno));
    unsigned char h[44];
    Header(h, rate, 0);
    failed_ = std::fwrite(h, 1, sizeof h, f_) != sizeof h;
    return Status::Ok();
}

void WavWriter::Write(const float* stereo, int frames) {
    if (!f_) return;
    while (frames > 0) {
        const int n = std::min(frames, 1024);
        // Clamping before scaling by 32767 keeps both ends inside int16_t: 1.0 gives 32767, -1.0
        // gives -32767, and 1.5 is held to 32767.
        for (int i = 0; i < 2 * n; ++i)
            buffer_[i] = static_cast<int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
        failed_ |= std::fwrite(buffer_, sizeof(int16_t), 2 * static_cast<size_t>(n), f_) !=
                   2 * static_cast<size_t>(n);
        frames_ += n;
        stereo += 2 * n;
        frames -= n;
    }
}

Status WavWriter::Close() {
    if (!f_) return Status::Ok();
    unsigned char h[44];
    Header(h, rate_, static_cast<uint32_t>(std::min<long long>(frames_ * 4, 0xFFFFFFF0ll)));
    failed_ |= std::fseek(f_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, f_) != sizeof h;
    // Closing flushes what stdio still buffers, so it can fail too; it runs even when the header
    // rewrite failed, so the handle is released.
    failed_ |= std::fclose(f_) != 0;
    f_ = nullptr;
    if (failed_) return Status::Fail("cannot write " + path_ + ": the disk refused the sound");
    return Status::Ok();
}

}  // namespace dl::audio

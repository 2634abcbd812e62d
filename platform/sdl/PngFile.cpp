#include "platform/sdl/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace dl::sdl {

Status PngImage::Write(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3)
        return Status::Fail("screenshot: no picture to write");
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width);
    img.height = static_cast<png_uint_32>(height);
    img.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        auto failed = Status::Fail("screenshot: cannot write " + path + ": " + img.message);
        png_image_free(&img);
        return failed;
    }
    return Status::Ok();
}

namespace {

// The rest of a read begun on a file or on bytes; `what` names the source in a message.
Status FinishRead(png_image& img, PngImage& into, const std::string& what) {
    // The header's size is only a claim until the rows arrive: bound it before asking for the memory.
    // Nothing the game draws or reads is larger than the largest screen it opens.
    constexpr png_uint_32 kMaxSide = 16384;
    constexpr uint64_t kMaxPixels = uint64_t{1} << 26;
    if (img.width > kMaxSide || img.height > kMaxSide || uint64_t{img.width} * img.height > kMaxPixels) {
        auto refused =
            Status::Fail("cannot read " + what + ": its header claims " + std::to_string(img.width) + " x " +
                         std::to_string(img.height) + " pixels (at most 16384 a side, 8192 x 8192 in all)");
        png_image_free(&img);
        return refused;
    }
    img.format = PNG_FORMAT_RGB;
    into.width = static_cast<int>(img.width);
    into.height = static_cast<int>(img.height);
    into.rgb.assign(PNG_IMAGE_SIZE(img), 0);
    if (!png_image_finish_read(&img, nullptr, into.rgb.data(), 0, nullptr)) {
        auto failed = Status::Fail("cannot read " + what + ": " + img.message);
        png_image_free(&img);
        return failed;
    }
    return Status::Ok();
}

}  // namespace

Status PngImage::Read(const std::string& path) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        return Status::Fail("cannot read " + path + ": " + img.message);
    return FinishRead(img, *this, path);
}

Status PngImage::ReadBytes(const void* bytes, size_t size) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes, size))
        return Status::Fail(std::string("cannot read the picture: ") + img.message);
    return FinishRead(img, *this, "the picture");
}

}  // namespace dl::sdl

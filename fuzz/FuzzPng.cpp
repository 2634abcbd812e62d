// Any bytes: the PNG reader refuses them with a reason or gives a picture no larger than the bound,
// its pixels all there.

#include "fuzz/FuzzCheck.h"
#include "platform/sdl/PngFile.h"

namespace {

void Check(bool ok, const char* what) {
    dl::fuzz::Check(ok, "fuzz_png", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dl::sdl::PngImage img;
    dl::Status read = img.ReadBytes(data, size);
    if (!read) {
        Check(!read.error.empty(), "refused without a reason");
        return 0;
    }
    Check(img.width >= 1 && img.height >= 1 && img.width <= 16384 && img.height <= 16384,
          "size out of bounds");
    Check(img.rgb.size() == static_cast<size_t>(img.width) * img.height * 3, "pixels missing");
    return 0;
}

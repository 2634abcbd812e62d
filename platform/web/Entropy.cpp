// The page's C library declares getrandom without making it; the engine seeds from it
// (engine/Random.cpp). The browser's crypto.getRandomValues serves, through getentropy.
// In this order: the page's sys/random.h uses size_t without declaring it.
// clang-format off
#include <unistd.h>
#include <sys/random.h>
// clang-format on

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned) {
    auto* at = static_cast<unsigned char*>(buffer);
    // getentropy gives at most 256 bytes a call.
    for (size_t done = 0; done < length;) {
        const size_t part = length - done < 256 ? length - done : 256;
        if (getentropy(at + done, part) != 0) return done ? static_cast<ssize_t>(done) : -1;
        done += part;
    }
    return static_cast<ssize_t>(length);
}

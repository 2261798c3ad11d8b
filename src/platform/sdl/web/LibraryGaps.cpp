// What the web compiler's C library declares but does not provide (see LibraryGaps.h for the
// C++ library's gaps).

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

// getrandom from getentropy, which the browser's crypto serves, at most 256 bytes a call.
extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned /*flags*/) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (size_t filled = 0; filled < length;) {
        const size_t chunk = std::min<size_t>(256, length - filled);
        if (getentropy(bytes + filled, chunk) != 0) return -1;  // errno set by getentropy
        filled += chunk;
    }
    return static_cast<ssize_t>(length);
}

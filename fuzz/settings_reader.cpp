// Reads arbitrary bytes as a settings file. Whenever they read, the map is written, the
// writing is read again, and both the maps and the two writings must be equal: the
// writer and the reader agree on every map the reader can make.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sysdeck;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto first = read_settings(bytes);
    if (!first.ok()) {
        // Every failure must name a place inside the data (or its end).
        if (first.error().offset > size) {
            std::fprintf(stderr, "failure offset %zu beyond the data's %zu bytes\n", first.error().offset, size);
            std::abort();
        }
        return 0;
    }
    const std::string written = write_settings(first.value());
    auto second = read_settings(written);
    if (!second.ok()) {
        std::fprintf(stderr, "the writing does not read: %s\n", describe(second.error()).c_str());
        std::abort();
    }
    if (!(second.value() == first.value())) {
        std::fprintf(stderr, "the writing reads as a different map\n");
        std::abort();
    }
    if (write_settings(second.value()) != written) {
        std::fprintf(stderr, "the second writing differs from the first\n");
        std::abort();
    }
    return 0;
}

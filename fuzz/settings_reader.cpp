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
    auto first = read_settings(std::string(bytes));
    if (!first.ok()) {
        // Every failure must name a place inside the data (or its end).
        if (first.error().offset > size) {
            std::fprintf(stderr, "failure offset %zu beyond the data's %zu bytes\n",
                         first.error().offset, size);
            std::abort();
        }
        // The reason is shown as one line: no control bytes, whatever the data held.
        for (const char c : describe(first.error())) {
            if (static_cast<unsigned char>(c) < 0x20) {
                std::fprintf(stderr, "a control byte in the failure's line\n");
                std::abort();
            }
        }
        return 0;
    }
    const std::string written = write_settings(first.value());
    for (const char c : written) {
        const auto b = static_cast<unsigned char>(c);
        if (b != '\n' && (b < 0x20 || b > 0x7E)) {
            std::fprintf(stderr, "the writing holds the byte 0x%02x\n", b);
            std::abort();
        }
    }
    if (written.empty() || written.front() != '(' || written.back() != '.') {
        std::fprintf(stderr, "the writing does not run from '(' to '.'\n");
        std::abort();
    }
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

// Reads arbitrary bytes as a settings file, and again with the stack machine alone, which
// must give the same map or the same failure. Whenever they read, the map is written, the
// writing is read again, and both the maps and the two writings must be equal: the
// writer and the reader agree on every map the reader can make. The writing in pieces
// makes the same bytes as the whole writing. The bytes are also read from a file in
// chunks of a few bytes, which must give the same map or the same failure as the bytes
// in memory, wherever the chunks end.
//
// An input that begins with the byte 0xFF stands for a large one, so that the memory
// limit is reached too: the byte after it, N, then a head, a piece and a tail parted by
// NUL bytes, the piece (of 64 bytes at most) repeated 4096 times N + 1, up to 6 MB.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_values.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Reads `bytes` through a file in memory, `chunk` bytes at a time.
sysdeck::Result<sysdeck::SystemMap, sysdeck::ReadFailure> read_in_chunks(std::string_view bytes,
                                                                         std::size_t chunk) {
    static const int fd = ::memfd_create("settings", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) fail("no file in memory");
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::lseek(fd, 0, SEEK_SET) != 0)
        fail("the file in memory cannot be written");
    return sysdeck::read_settings_from(fd, chunk);
}

// The data that `input` stands for.
std::string_view expanded(std::string_view input, std::string& room) {
    if (input.size() < 2 || static_cast<unsigned char>(input[0]) != 0xFF) return input;
    std::size_t times = 4096 * static_cast<unsigned char>(input[1]) + 1;
    input.remove_prefix(2);
    const auto part = [&input] {
        const std::size_t nul = std::min(input.find('\0'), input.size());
        const std::string_view first = input.substr(0, nul);
        input.remove_prefix(std::min(nul + 1, input.size()));
        return first;
    };
    const std::string_view head = part();
    const std::string_view piece = part().substr(0, 64);
    times = std::min(times, (std::size_t{6} << 20) / std::max<std::size_t>(piece.size(), 1));
    room.assign(head);
    room.reserve(head.size() + piece.size() * times + input.size());
    for (std::size_t i = 0; i < times; ++i) room += piece;
    room += input;
    return room;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t input_size) {
    using namespace sysdeck;
    static std::string room;
    const std::string_view bytes =
        expanded(std::string_view(reinterpret_cast<const char*>(data), input_size), room);
    const std::size_t size = bytes.size();
    auto first = read_settings(bytes);
    // The stack machine alone, without the reading of the written shape, reads alike.
    auto machine = settings_detail::read_with_stack_machine(bytes);
    if (machine.ok() != first.ok()) fail("the stack machine alone reads otherwise");
    if (first.ok() && !(machine.value() == first.value()))
        fail("the stack machine alone reads a different map");
    if (!first.ok() && !(machine.error() == first.error()))
        fail("the stack machine alone fails otherwise");
    // Chunks of 1 to 16 bytes, chosen by the data so that the fuzzer varies them too; of
    // some KiB for large data.
    auto in_chunks = read_in_chunks(bytes, size > (1 << 20) ? 4096 + size % 65536 : 1 + size % 16);
    if (in_chunks.ok() != first.ok()) fail("the file in chunks reads otherwise than the bytes");
    if (first.ok() && !(in_chunks.value() == first.value()))
        fail("the file in chunks reads as a different map");
    if (!first.ok() && !(in_chunks.error() == ReadFailure{first.error()}))
        fail("the file in chunks fails otherwise than the bytes");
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
    std::string in_pieces;
    if (!write_settings(first.value(),
                        [&](std::string_view piece) {
                            in_pieces += piece;
                            return true;
                        }) ||
        in_pieces != written)
        fail("the writing in pieces differs from the whole writing");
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

// The compression of whole 64-byte blocks into SHA-256's eight words of state, by the
// processor's own SHA instructions where it has them (x86-64 with the SHA extensions:
// some six times as fast), else in plain C++. Used by content_digest.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sysdeck::sha256 {

using State = std::array<std::uint32_t, 8>;

// Compresses `blocks` blocks of 64 bytes from `data` into `state`.
void compress_blocks(State& state, const std::uint8_t* data, std::size_t blocks);

// The plain C++ compression, which the tests compare with the processor's.
void compress_blocks_portably(State& state, const std::uint8_t* data, std::size_t blocks);

// Whether compress_blocks uses the processor's SHA instructions.
bool uses_processor_instructions();

}  // namespace sysdeck::sha256

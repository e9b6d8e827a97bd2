// Reading a settings file in the one shape that the writer writes, straight into the map:
// "(d" and a put, then for each system its key, a put, "(l", a put, and the six values
// (five texts with a put after each, the flag at position 3), each followed by "a",
// closed by "s"; "." ends it. The puts carry the numbers 0, 1, 2, ... in turn. In that
// shape no value is ever got back from the memo, so a record is whole once its "s" is
// read, and the values need no lists of their own.
//
// The stack machine (settings_reader.cpp) reads every other file, and every file that
// this reading gives up on: what the map holds, or how the reading fails, is the stack
// machine's answer. This reading takes it only when the stack machine would read the
// same map within its memory limit (settings_values.h), and only takes less time and
// memory for the files that Sysdeck itself writes: the stack machine alone takes 2.2
// times as long to read 100,000 systems and 2.7 times for 1,000,000 (bench/settings, the
// two builds in turns), since its values, stack and memo cost as much fresh memory again
// as the map.
#pragma once

#include <optional>

#include "core/file_bytes.h"
#include "core/system_map.h"

namespace sysdeck::settings_detail {

// The map that `input` holds when all of it up to its "." is in the written shape and the
// stack machine would read it within `limit` bytes of memory; none otherwise.
std::optional<SystemMap> read_written_shape(ByteWindow& input, std::size_t limit);

}  // namespace sysdeck::settings_detail

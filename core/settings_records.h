// Turning the reader's result into the map of systems (internal to the reader).
#pragma once

#include <cstddef>
#include <string>

#include "core/result.h"
#include "core/settings_format.h"
#include "core/settings_values.h"

namespace sysdeck::settings_detail {

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. The map's
// records point at the texts where the reader decoded them in `data`, which becomes the
// map's arena; the map's entries and index may take `memory_left` bytes. The records
// may take no more bytes of text, counted for every record and key made, than a fixed
// multiple of the data's size, so that a file of back-references to one big value
// cannot make a map whose writing outgrows the file beyond measure.
Result<SystemMap, ReadError> systems_from_result(const Values& values, ValueId result,
                                                 std::size_t stop_offset, std::string data,
                                                 std::size_t memory_left);

}  // namespace sysdeck::settings_detail

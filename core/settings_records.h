// Turning the reader's result into the map of systems (internal to the reader).
#pragma once

#include <cstddef>
#include <string_view>

#include "core/result.h"
#include "core/settings_format.h"
#include "core/settings_values.h"

namespace sysdeck::settings_detail {

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. Each text is
// decoded from `bytes` (the data read) into its system's string, within a budget of
// decoded bytes linear in the data's size, so that a file of back-references to one big
// value cannot make the map grow beyond the file's size times a constant. `done`, when
// set, hears how far the bytes are used up as the records are made.
Result<SystemMap, ReadError> systems_from_result(const Values& values, ValueId result,
                                                 std::size_t stop_offset, std::string_view bytes,
                                                 const BytesDone& done);

}  // namespace sysdeck::settings_detail

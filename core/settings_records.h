// Turning the reader's result into the map of systems (internal to the reader).
#pragma once

#include <cstddef>

#include "core/result.h"
#include "core/settings_format.h"
#include "core/settings_values.h"

namespace sysdeck::settings_detail {

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. Texts used
// once are moved out of `values`; texts that several places share are copied, within a
// budget linear in `input_size`, so that a file of back-references to one big value
// cannot make the map grow beyond the file's size times a constant.
Result<SystemMap, ReadError> systems_from_result(Values& values, ValueId result, std::size_t stop_offset,
                                                 std::size_t input_size);

}  // namespace sysdeck::settings_detail

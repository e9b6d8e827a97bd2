// The integer types and status codes that the BeOS-style API speaks in.
#pragma once

#include <cstdint>

typedef std::int8_t int8;
typedef std::uint8_t uint8;
typedef std::int16_t int16;
typedef std::uint16_t uint16;
typedef std::int32_t int32;
typedef std::uint32_t uint32;
typedef std::int64_t int64;
typedef std::uint64_t uint64;

// The outcome of an operation: B_OK, or one of the negative codes below.
typedef int32 status_t;
typedef int32 thread_id;

enum : status_t {
    B_OK = 0,
    B_ERROR = -1,
    B_BAD_VALUE = -2,
    B_NAME_NOT_FOUND = -3,
    B_BAD_INDEX = -4,
};

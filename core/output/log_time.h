// The time in front of Sysdeck's own lines in the log: ISO 8601, the local time to the
// second with its offset from UTC, as "2027-01-03T19:40:05+01:00".
#pragma once

#include <ctime>
#include <string>

namespace sysdeck {

std::string log_time(std::time_t when);

}  // namespace sysdeck

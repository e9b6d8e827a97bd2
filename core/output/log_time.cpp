#include "core/output/log_time.h"

namespace sysdeck {

std::string log_time(std::time_t when) {
    std::tm local{};
    if (::localtime_r(&when, &local) == nullptr) return "(no time)";
    char text[40];
    // strftime's %z gives "+0100"; ISO 8601's extended form puts a colon in the offset.
    const std::size_t size = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    if (size < 5) return "(no time)";
    std::string stamp(text, size);
    stamp.insert(stamp.size() - 2, ":");
    return stamp;
}

}  // namespace sysdeck

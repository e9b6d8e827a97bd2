#include "core/common/system_reason.h"

#include <locale.h>

#include <cstring>

namespace sysdeck {

std::string system_reason(int error) {
    // The C locale's texts are the library's own English; made once, never freed.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (english == static_cast<locale_t>(nullptr)) return "error " + std::to_string(error);
    return ::strerror_l(error, english);
}

std::string desktop_system_reason(int error) {
    // The environment's locale, read once: the desktop's for this process.
    static const locale_t desktop = ::newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (desktop == static_cast<locale_t>(nullptr)) return system_reason(error);
    return ::strerror_l(error, desktop);
}

}  // namespace sysdeck

/*
 * Copies a record's five texts into one list, leaving options_after_file out.
 */
#include "form.h"

namespace sysdeck::test {

std::vector<std::string> form_of(const SystemRecord& record) {
    return {record.name, record.command, record.options, record.folder, record.extensions};
}

}  // namespace sysdeck::test

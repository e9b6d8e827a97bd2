// One configured system: six values in the fixed positions that the settings file stores.
#pragma once

#include <cstdint>
#include <string>

namespace sysdeck {

struct SystemRecord {
    std::string name;                    // 0 System Name, equals the key in files we write
    std::string command;                 // 1 Command: program path, shell text
    std::string options;                 // 2 CLI Options: shell text
    std::int64_t options_after_file{0};  // 3 flag, kept exactly as stored; only 1 counts as on
    std::string folder;                  // 4 Folder whose entries are listed
    std::string extensions;              // 5 File Extensions, comma separated

    bool options_after() const { return options_after_file == 1; }

    friend bool operator==(const SystemRecord&, const SystemRecord&) = default;
};

}  // namespace sysdeck

// One configured system: six values in the fixed positions that the settings file stores.
// SystemRecord holds them as its own strings: Save builds one from the form and hands it
// to the map. RecordView shows them without owning them: the map gives one for each
// stored system, and any SystemRecord can be seen as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sysdeck {

struct SystemRecord {
    std::string name;                    // 0 System Name, equals the key in files we write
    std::string command;                 // 1 Command: program path, shell text
    std::string options;                 // 2 CLI Options: shell text
    std::int64_t options_after_file{0};  // 3 flag, kept exactly as stored; only 1 counts as on
    std::string folder;                  // 4 Folder whose entries are listed
    std::string extensions;              // 5 File Extensions, comma separated

    friend bool operator==(const SystemRecord&, const SystemRecord&) = default;
};

// The six values of a record as views of bytes held elsewhere: a view from the map lives
// until the next change of the map; a view of a SystemRecord as long as that record.
class RecordView {
public:
    RecordView(std::string_view name, std::string_view command, std::string_view options,
               std::int64_t options_after_file, std::string_view folder,
               std::string_view extensions)
        : name_(name),
          command_(command),
          options_(options),
          options_after_file_(options_after_file),
          folder_(folder),
          extensions_(extensions) {}
    // Implicit, so that whatever takes a view takes a SystemRecord as well.
    RecordView(const SystemRecord& record)  // NOLINT(google-explicit-constructor)
        : RecordView(record.name, record.command, record.options, record.options_after_file,
                     record.folder, record.extensions) {}

    std::string_view name() const { return name_; }
    std::string_view command() const { return command_; }
    std::string_view options() const { return options_; }
    std::int64_t options_after_file() const { return options_after_file_; }
    std::string_view folder() const { return folder_; }
    std::string_view extensions() const { return extensions_; }
    bool options_after() const { return options_after_file_ == 1; }

    friend bool operator==(const RecordView&, const RecordView&) = default;

private:
    std::string_view name_;
    std::string_view command_;
    std::string_view options_;
    std::int64_t options_after_file_;
    std::string_view folder_;
    std::string_view extensions_;
};

}  // namespace sysdeck

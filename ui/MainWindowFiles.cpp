// Showing one stored system with its files, and launching its command on one of them.
// A launch that could not run comes back to the window as a message (MainWindowMessages).
#include <optional>
#include <string>
#include <utility>

#include "core/common/places.h"
#include "core/files/file_list.h"
#include "core/launch/launching.h"
#include "platform/Alert.h"
#include "platform/CheckBox.h"
#include "ui/MainWindow.h"
#include "ui/launch_messenger.h"
#include "ui/listy.h"
#include "ui/texty.h"

using Failure = WindowFailure::Kind;

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::update_files(const std::string& name) {
    appList->removeall();
    const std::optional<sysdeck::RecordView> stored = SYSTEMS.lookup(name);
    if (!stored) return WindowFailure{Failure::system_not_stored, name, {}};
    const sysdeck::RecordView record = *stored;

    sysName->SetText(std::string(record.name()));
    comName->SetText(std::string(record.command()));
    comParam->SetText(std::string(record.options()));
    if (record.options_after()) {
        parChk->SetValue(1);
        optChk = 1;
    } else {
        // The box is left as it is: the selection path has cleared it, and Save calls
        // this with a box that already shows the stored flag.
        optChk = 0;
    }
    folderName->SetText(std::string(record.folder()));
    folderExt->SetText(std::string(record.extensions()));
    SELECTED = record.name();

    // The folder field now holds the record's Folder, so the record decides the folder.
    sysdeck::FileList files = sysdeck::list_system_files(record, sysdeck::default_folder());
    if (!files.names) {
        if (files.choice.guarded) {
            (new BAlert("Sysdeck Problem", "Invalid Folder Path", "Ok"))->Go();
            return sysdeck::Done{};
        }
        return WindowFailure{Failure::files_not_listed, name, {}, files.names.error()};
    }
    for (const std::string& entry : files.names.value()) appList->additem(entry);
    return sysdeck::Done{};
}

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::launch_file(const std::string& entry) {
    const std::optional<sysdeck::RecordView> record = SYSTEMS.lookup(SELECTED);
    if (!record) return WindowFailure{Failure::launched_system_gone, SELECTED, entry};
    std::string line = sysdeck::compose_command_line(
        *record, optChk, entry, sysdeck::default_folder(), sysdeck::current_working_directory());
    auto started = sysdeck::start_launch_thread(&MainWindow::comLaunch, std::move(line),
                                                std::string(record->command()));
    if (!started) {
        WindowFailure failure{Failure::launch_not_started, SELECTED, entry};
        failure.launch = started.error();
        return failure;
    }
    return sysdeck::Done{};
}

void MainWindow::comLaunch(std::string command, std::string path) {
    launch_and_tell(command, path);
}

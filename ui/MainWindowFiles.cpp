// Showing one stored system with its files, and launching its command on one of them.
// A launch that could not run comes back to the window as a message (MainWindowMessages).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/common/places.h"
#include "core/files/file_list.h"
#include "core/launch/launching.h"
#include "core/output/console_output.h"
#include "platform/Alert.h"
#include "platform/CheckBox.h"
#include "ui/MainWindow.h"
#include "ui/folder_lister.h"
#include "ui/launch_messenger.h"
#include "ui/listy.h"
#include "ui/texty.h"
#include "ui/told.h"

using Failure = WindowFailure::Kind;

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::update_files(const std::string& name) {
    appList->removeall();
    forget_listing();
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
    const sysdeck::FolderChoice choice =
        sysdeck::choose_folder(record.folder(), sysdeck::default_folder());
    const std::uint64_t showing = ++showings;
    if (!reader->start(showing, choice.folder, std::string(record.extensions()))) {
        // No thread to list on: the folder is read here, on the window's thread, as it
        // was before listings had threads of their own.
        return show_listing(sysdeck::list_matching_entries(choice.folder, record.extensions()),
                            choice.guarded, name);
    }
    // The window goes on drawing while it waits, and handles nothing else.
    std::optional<sysdeck::Listing> listing;
    if (WaitDrawing(window_listing_bound(), [&] {
            listing = reader->wait(showing, std::chrono::milliseconds(1));
            return listing.has_value();
        }))
        return show_listing(std::move(*listing), choice.guarded, name);
    reading = Reading{showing, choice.guarded, name};
    const std::string waiting =
        told(sysdeck::Sentence(SYSDECK_WORDS("Window", "Reading the folder %1…"))
                 .with("\"" + choice.folder + "\""));
    appList->SetEmptyText(waiting.c_str());
    appList->SetBusy(true);
    return sysdeck::Done{};
}

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::show_listing(sysdeck::Listing listing,
                                                                       bool guarded,
                                                                       const std::string& system) {
    if (!listing) {
        if (guarded) {
            // The alert names no folder: the line does, for the log.
            sysdeck::report_failure(
                describe(WindowFailure{Failure::files_not_listed, system, {}, listing.error()}));
            const std::string title = told(SYSDECK_WORDS("Alert", "Sysdeck Problem"));
            const std::string text = told(SYSDECK_WORDS("Alert", "Invalid Folder Path"));
            const std::string ok = told(SYSDECK_WORDS("Alert", "Ok"));
            (new BAlert(title.c_str(), text.c_str(), ok.c_str()))->Go();
            return sysdeck::Done{};
        }
        return WindowFailure{Failure::files_not_listed, system, {}, listing.error()};
    }
    appList->additems(listing.value().views());
    return sysdeck::Done{};
}

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::files_listed() {
    if (!reading) return sysdeck::Done{};
    std::optional<sysdeck::Listing> listing = reader->take(reading->showing);
    if (!listing) return sysdeck::Done{};  // another showing's message, or one already shown
    const Reading done = *std::exchange(reading, std::nullopt);
    appList->SetEmptyText(nullptr);
    appList->SetBusy(false);
    return show_listing(std::move(*listing), done.guarded, done.system);
}

void MainWindow::forget_listing() {
    reader->forget();
    if (!std::exchange(reading, std::nullopt)) return;
    appList->SetEmptyText(nullptr);
    appList->SetBusy(false);
}

sysdeck::Result<sysdeck::Done, WindowFailure> MainWindow::launch_file(const std::string& entry) {
    const std::optional<sysdeck::RecordView> record = SYSTEMS.lookup(SELECTED);
    if (!record) return WindowFailure{Failure::launched_system_gone, SELECTED, entry};
    std::string line = sysdeck::compose_command_line(
        *record, optChk, entry, sysdeck::default_folder(), sysdeck::current_working_directory());
    start_launch(std::move(line), std::string(record->command()));
    return sysdeck::Done{};
}

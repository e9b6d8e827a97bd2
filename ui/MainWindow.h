// The program's one window: the launcher's state, the menu, the systems list, the
// settings form and the file list, and the handling of their messages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/common/result.h"
#include "core/files/folder_reader.h"
#include "core/model/system_map.h"
#include "core/settings/file/settings_change.h"
#include "core/settings/file/settings_file.h"
#include "core/settings/file/settings_prefetch.h"
#include "platform/CheckBox.h"
#include "platform/MenuBar.h"
#include "platform/Message.h"
#include "platform/Rect.h"
#include "platform/Window.h"
#include "ui/window_failure.h"

class button;
class listy;
class mybox;
class texty;

class MainWindow : public BWindow {
public:
    // Sets up the launcher's state, builds the views and loads the settings into them.
    // When the load fails, the systems list stays empty, nothing after the load is set up
    // and LoadFailure() tells why: such a window is not to be shown. With `settings`, the
    // file was read on another thread while the toolkit started: the window waits for
    // that and runs the rest of the load itself (creating a missing file, say).
    MainWindow(BRect frame, std::string title, sysdeck::SettingsPrefetch* settings = nullptr);
    ~MainWindow() override;

    bool QuitRequested() override;
    void MessageReceived(BMessage* message) override;

    // Nothing when the settings were loaded; otherwise why they were not.
    const std::optional<sysdeck::SettingsFileFailure>& LoadFailure() const { return loadFailure; }

private:
    // Shows the system stored under `name` in the form and its files in the file list.
    // A failure it passes on (the default folder cannot be listed, no such system) comes
    // back; a Folder of the system's own that cannot be listed is told to the user in an
    // alert instead.
    sysdeck::Result<sysdeck::Done, WindowFailure> update_files(const std::string& name);
    // Starts the listed system's command on `entry`, a name from the file list, on a
    // launch thread that touches nothing of the window. A launch that could not run,
    // also for want of a thread, is posted to the window as kLaunchFailed
    // (launch_messenger.h).
    sysdeck::Result<sysdeck::Done, WindowFailure> launch_file(const std::string& entry);

    // Empties the form and the file list.
    void clear();
    // Empties the form alone.
    void clear_form();

    // Shows the listing of the file list: its names, or the alert or the failure of a
    // folder that could not be listed (`guarded`: the system's own Folder).
    sysdeck::Result<sysdeck::Done, WindowFailure> show_listing(sysdeck::Listing listing,
                                                               bool guarded,
                                                               const std::string& system);
    // The listing of the current showing came after the window stopped waiting for it.
    sysdeck::Result<sysdeck::Done, WindowFailure> files_listed();
    // A listing still awaited belongs to nothing shown any more.
    void forget_listing();

    void build_views();
    // Fills the systems list with the names of the map just loaded.
    void list_loaded_systems();
    void save_system();
    void show_system(BMessage* message);
    void launch_entry(BMessage* message);
    void remove_system();
    void flip_order();
    void show_about();
    void launch_failed(BMessage* message);
    void show_launch_failure(const std::string& text);
    void launch_alert_closed();
    void fold_launch_failures();
    // Saves `change` to the settings file (see core/settings/file/settings_change.h); the
    // systems list shows the file's list when SYSTEMS was taken from it.
    sysdeck::SavedChange save(const sysdeck::SettingsChange& change);
    void relist_systems();

    // Changed only through save(): until then the systems list's rows borrow its names.
    sysdeck::SystemMap SYSTEMS;
    sysdeck::SettingsSeen settingsSeen;  // the settings file as last read or written
    std::string SELECTED;
    int optChk;
    std::string title;
    BMenuBar* bar = nullptr;
    listy* mainList = nullptr;
    mybox* confBox = nullptr;
    listy* appList = nullptr;
    texty* sysName = nullptr;
    texty* comName = nullptr;
    texty* comParam = nullptr;
    BCheckBox* parChk = nullptr;
    texty* folderName = nullptr;
    texty* folderExt = nullptr;
    button* saveButton = nullptr;

    std::optional<sysdeck::SettingsFileFailure> loadFailure;

    // The file list's listings run on listing threads (folder_reader.h); each update_files
    // is one showing, and the file list shows only the current one's names.
    std::unique_ptr<sysdeck::FolderReader> reader;
    std::uint64_t showings = 0;
    struct Reading {
        std::uint64_t showing;
        bool guarded;        // the system's own Folder: a failure shows the alert
        std::string system;  // named in the failure's line
    };
    // The showing whose listing the file list waits for, past the bound.
    std::optional<Reading> reading;

    // One launch alert at a time: from the close of a launch alert until kLaunchAlertClosed
    // comes back, failed launches are only counted, and then told in one alert.
    bool foldingLaunchFailures = false;
    int foldedLaunchFailures = 0;
};

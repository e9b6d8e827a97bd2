// The window's messages: one case per code, each running one of the launcher's actions to
// its end. A failure another part passes on ends the action where it happened, leaves
// what was done before it, and is written to the error output; the window goes on. A
// settings file that cannot be written is also shown in an alert, and so is a launch that
// could not run (its line written where it was told, launch_messenger.h): one launch
// alert at a time, the launches that fail while it is open told together in one more
// when it closes.
#include <optional>
#include <string>
#include <utility>

#include "core/common/message_quoting.h"
#include "core/launch/launching.h"
#include "core/output/console_output.h"
#include "core/output/output_log.h"
#include "core/settings/file/settings_change.h"
#include "core/settings/file/settings_file.h"
#include "platform/Alert.h"
#include "platform/CheckBox.h"
#include "platform/ListItem.h"
#include "ui/MainWindow.h"
#include "ui/about_text.h"
#include "ui/listy.h"
#include "ui/message_codes.h"
#include "ui/problem_alert.h"
#include "ui/texty.h"
#include "ui/told.h"

namespace {

// The row a list's message names; a message without the field names none.
int32 index_of(BMessage* message) {
    int32 index = -1;
    if (message->FindInt32(kIndexField, 0, &index) != B_OK) return -1;
    return index;
}

// Where a failure of the window's own actions is written: its one line.
void report(const sysdeck::Result<sysdeck::Done, WindowFailure>& result) {
    if (!result) sysdeck::report_failure(describe(result.error()));
}

}  // namespace

void MainWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
        case kSaveSystem:
            save_system();
            break;
        case kShowSystem:
            show_system(message);
            break;
        case kLaunchEntry:
            launch_entry(message);
            break;
        case kRemoveSystem:
            remove_system();
            break;
        case kFlipOrder:
            flip_order();
            break;
        case kShowAbout:
            show_about();
            break;
        case kLaunchFailed:
            launch_failed(message);
            break;
        case kLaunchAlertClosed:
            launch_alert_closed();
            break;
        case kFilesListed:
            report(files_listed());
            break;
        default:
            // The text controls' code 0 and every other code: nothing to do, and nothing
            // is passed on.
            break;
    }
}

void MainWindow::save_system() {
    const std::string name = sysName->Bytes();
    const bool is_new = !SYSTEMS.contains(name);
    sysdeck::SettingsChange change{
        .kind = sysdeck::SettingsChange::Kind::store,
        .name = name,
        .record =
            sysdeck::SystemRecord{
                .name = sysName->Bytes(),
                .command = comName->Bytes(),
                .options = comParam->Bytes(),
                .options_after_file = parChk->Value(),
                .folder = folderName->Bytes(),
                .extensions = folderExt->Bytes(),
            },
    };
    const sysdeck::SavedChange saved = save(change);
    if (saved.failure && saved.failure->kind == sysdeck::SettingsFileFailureKind::no_room) {
        tell_problem(sysdeck::sentence_for(*saved.failure));
        return;
    }
    if (!saved.taken_from_file && is_new) mainList->additem(name);
    if (saved.failure) {
        tell_problem(sysdeck::sentence_for(*saved.failure));
        return;
    }
    report(update_files(name));
}

void MainWindow::show_system(BMessage* message) {
    const int32 index = index_of(message);
    // None selected, or no such row (the lists send only rows they hold): nothing shown.
    const std::optional<std::string> name = index == -1 ? std::nullopt : mainList->TextAt(index);
    if (!name) {
        clear();
        return;
    }
    // The file list is emptied once, as the system's files are shown.
    clear_form();
    report(update_files(*name));
}

void MainWindow::launch_entry(BMessage* message) {
    const int32 index = index_of(message);
    if (index == -1) return;
    const std::optional<std::string> entry = appList->TextAt(index);
    if (!entry) return;
    report(launch_file(*entry));
}

void MainWindow::launch_failed(BMessage* message) {
    std::string text;
    if (message->FindString(kTextField, &text) != B_OK) return;
    show_launch_failure(text);
}

void MainWindow::show_launch_failure(const std::string& text) {
    if (foldingLaunchFailures) {
        ++foldedLaunchFailures;
        return;
    }
    show_problem(text);
    fold_launch_failures();
}

void MainWindow::fold_launch_failures() {
    // The failures that came while the alert was open wait in the queue ahead of this
    // message, and are only counted when they are handled.
    foldingLaunchFailures = PostMessage(kLaunchAlertClosed) == B_OK;
}

void MainWindow::launch_alert_closed() {
    foldingLaunchFailures = false;
    if (foldedLaunchFailures == 0) return;
    const int folded = std::exchange(foldedLaunchFailures, 0);
    show_problem(told(sysdeck::folded_failures(folded, sysdeck::log_file())));
    fold_launch_failures();
}

void MainWindow::remove_system() {
    sysdeck::SettingsChange change;
    // Asks about rows 0 to Count() + 1 at most; rows past the end answer false.
    for (int32 i = 0;; ++i) {
        if (mainList->IsItemSelected(i)) {
            change.kind = sysdeck::SettingsChange::Kind::remove;
            change.name = *mainList->TextAt(i);
            delete mainList->RemoveItem(i);
            // What the file list still waits for belongs to nothing shown now.
            forget_listing();
            break;
        }
        if (static_cast<std::size_t>(i) > SYSTEMS.count()) break;
    }
    const sysdeck::SavedChange saved = save(change);
    if (saved.failure) tell_problem(sysdeck::sentence_for(*saved.failure));
}

void MainWindow::flip_order() { optChk = optChk == 0 ? 1 : 0; }

void MainWindow::show_about() {
    const std::string text = about_text(title);
    const std::string alertTitle = told(SYSDECK_WORDS("Alert", "About Sysdeck"));
    const std::string ok = told(SYSDECK_WORDS("Alert", "Ok"));
    BAlert* alert = new BAlert(alertTitle.c_str(), text.c_str(), ok.c_str());
    alert->Go();
}

void MainWindow::clear() {
    appList->removeall();
    forget_listing();
    clear_form();
}

void MainWindow::clear_form() {
    sysName->SetText("");
    comName->SetText("");
    comParam->SetText("");
    parChk->SetValue(0);
    folderName->SetText("");
    folderExt->SetText("");
}

sysdeck::SavedChange MainWindow::save(const sysdeck::SettingsChange& change) {
    // The map's texts may move or go now: the rows that borrowed their names copy them.
    mainList->KeepTexts();
    sysdeck::SavedChange saved =
        sysdeck::save_settings_change(sysdeck::kSettingsPath, SYSTEMS, settingsSeen, change);
    if (saved.taken_from_file) relist_systems();
    return saved;
}

void MainWindow::relist_systems() {
    // The selected system stays selected where it is still listed; selecting it here is
    // the program's own doing and sends nothing.
    const std::optional<std::string> selected = mainList->TextAt(mainList->CurrentSelection());
    mainList->removeall();
    int32 row = 0;
    for (const std::string_view name : SYSTEMS.names()) {
        mainList->additem(name);
        if (selected && name == *selected) mainList->Select(row);
        ++row;
    }
}

// The window's construction, in the order the launcher depends on: state, then the menu,
// the panes, the lists and the form, then the settings, then the stored names.
#include "ui/MainWindow.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Menu.h"
#include "platform/MenuItem.h"
#include "platform/Splitter.h"
#include "ui/button.h"
#include "ui/folder_lister.h"
#include "ui/form_fit.h"
#include "ui/launch_messenger.h"
#include "ui/listy.h"
#include "ui/message_codes.h"
#include "ui/mybox.h"
#include "ui/scrolly.h"
#include "ui/texty.h"
#include "ui/told.h"

namespace {

// The "File" menu, row by row; a row without a code is a separator.
struct MenuRow {
    std::optional<std::uint32_t> code;
    sysdeck::Words label;
    char key;
    std::uint32_t modifiers;
};

const MenuRow kFileMenu[] = {
    {kRemoveSystem, SYSDECK_WORDS("Window", "Remove System"), 'r', B_COMMAND_KEY},
    {std::nullopt, {}, 0, 0},
    {kShowAbout, SYSDECK_WORDS("Window", "About"), 0, 0},
    {B_QUIT_REQUESTED, SYSDECK_WORDS("Window", "Quit"), 0, 0},
};

// The settings form, in the order its controls are made (and walked with Tab). Frames
// are offsets from the box origin: rows 15 high, 30 apart.
enum class FormField { sysName, comName, comParam, parChk, folderName, folderExt, saveButton };

struct FormRow {
    FormField field;
    float left, top, right, bottom;
    const char* name;
    sysdeck::Words label;
    std::uint32_t code;
};

const FormRow kForm[] = {
    {FormField::sysName, 5, 20, 300, 35, "sysname", SYSDECK_WORDS("Window", "System Name"),
     kTextInvoked},
    {FormField::comName, 5, 50, 300, 65, "comname", SYSDECK_WORDS("Window", "Command"),
     kTextInvoked},
    {FormField::comParam, 5, 80, 300, 95, "comparam", SYSDECK_WORDS("Window", "CLI Options"),
     kTextInvoked},
    {FormField::parChk, 97, 110, 250, 125, "chk", SYSDECK_WORDS("Window", "Options after file"),
     kFlipOrder},
    {FormField::folderName, 5, 140, 300, 155, "foldername", SYSDECK_WORDS("Window", "Folder"),
     kTextInvoked},
    {FormField::folderExt, 5, 170, 300, 185, "folderext",
     SYSDECK_WORDS("Window", "File Extensions"), kTextInvoked},
    {FormField::saveButton, 5, 200, 100, 215, "save", SYSDECK_WORDS("Window", "Save Settings"),
     kSaveSystem},
};

// The File Extensions rule, which the field does not show and which meets a new user at
// once: a piece is compared with the last four bytes of a name.
constexpr sysdeck::Words kFolderExtHint = SYSDECK_WORDS(
    "Window",
    "Pieces separated by commas, without blanks. Each piece is compared with the last four "
    "bytes of a file name, so use four-byte pieces: \".txt\" lists \"notes.txt\", but \".md\" "
    "lists nothing (\"ab.md\" ends in \"b.md\"). Case counts. Empty lists every file.");

// What an empty systems list says, in the list and to assistive technology, until the
// first system is saved: where a first-time user begins.
constexpr sysdeck::Words kNoSystemsHint =
    SYSDECK_WORDS("Window", "No systems yet. Fill in the form and press Save Settings.");

// The width of the text controls' label part.
constexpr float kDivider = 90.0;

}  // namespace

MainWindow::MainWindow(BRect frame, std::string title, sysdeck::SettingsPrefetch* settings)
    : BWindow(frame, title.c_str(), B_TITLED_WINDOW, B_QUIT_ON_WINDOW_CLOSE),
      SYSTEMS(),
      SELECTED(""),
      optChk(0),
      title(std::move(title)) {
    reader = std::make_unique<sysdeck::FolderReader>(window_folder_lister(), [this](std::uint64_t) {
        // Deliberately ignored: a window that is quitting shows no more files.
        (void)PostMessage(kFilesListed);
    });
    // The views first: the settings read ahead may still be on their way, and building
    // the views takes part of that wait. A window whose load fails is never shown.
    build_views();
    auto loaded = sysdeck::finish_settings_load(
        settings != nullptr ? settings->take()
                            : sysdeck::read_settings_file(sysdeck::kSettingsPath),
        sysdeck::disk_rewrite_steps(), &settingsSeen);
    if (!loaded) {
        loadFailure = loaded.error();
        return;
    }
    SYSTEMS.replace_all(std::move(loaded).value());
    list_loaded_systems();
    listen_for_launch_failures(this);
}

MainWindow::~MainWindow() {
    // First, so that no listing thread posts to a window that is going.
    reader.reset();
    stop_listening_for_launch_failures(this);
    // The map goes before the views: the rows that borrow its names go before it.
    mainList->removeall();
}

void MainWindow::build_views() {
    const BRect bounds = Bounds();

    bar = new BMenuBar(BRect(bounds.left, bounds.top, bounds.right, bounds.bottom), "Bar");
    BMenu* menu = new BMenu(told(SYSDECK_WORDS("Window", "File")).c_str());
    for (const MenuRow& row : kFileMenu) {
        if (!row.code) {
            menu->AddItem(new BSeparatorItem());
            continue;
        }
        BMenuItem* item = new BMenuItem(told(row.label).c_str(), new BMessage(*row.code));
        if (row.key != 0) item->SetShortcut(row.key, row.modifiers);
        menu->AddItem(item);
    }
    bar->AddItem(menu);
    AddChild(bar);
    // The desktop's key for saving presses "Save Settings": the button's own message.
    AddShortcut('s', B_COMMAND_KEY, new BMessage(kSaveSystem));

    float barWidth = 0;
    float barHeight = 0;
    bar->GetPreferredSize(&barWidth, &barHeight);
    const float L = bounds.left;
    const float T = bounds.top + barHeight;
    const float R = bounds.right;
    const float B = bounds.bottom;
    const BRect content(L, T, R, B);

    Splitter* split = new Splitter(content, "split", 0);
    Splitter* split2 = new Splitter(content, "split2", 1);
    mainList = new listy(content, "tl");
    mainList->SetSelectionMessage(new BMessage(kShowSystem));
    mainList->SetEmptyText(told(kNoSystemsHint).c_str());
    confBox = new mybox(BRect(L + 40, T + 80, R - 170, B - 55), "conf",
                        told(SYSDECK_WORDS("Window", "Settings")).c_str());
    appList = new listy(BRect(L + 20, T + 20, R - 175, B - 55), "t32");
    appList->SetInvocationMessage(new BMessage(kLaunchEntry));
    scrolly* fancyStuff = new scrolly("Fancy Stuff", appList, 0, 1);
    scrolly* v3 = new scrolly("v3", mainList, 0, 1);
    AddChild(split);
    split->AddViews(v3, split2, 1, 21);
    split->SetConstraints(0, 100);
    split2->AddViews(confBox, fancyStuff, 1, 58, {confBox, appList});
    split2->SetConstraints(50, 50);

    const BRect box = confBox->Bounds();
    const float l = box.left;
    const float t = box.top;
    std::vector<BView*> controls;
    for (const FormRow& row : kForm) {
        const BRect frame(l + row.left, t + row.top, l + row.right, t + row.bottom);
        BView* control = nullptr;
        const std::string label = told(row.label);
        switch (row.field) {
            case FormField::sysName:
                control = sysName =
                    new texty(frame, row.name, label.c_str(), "", kDivider, row.code);
                break;
            case FormField::comName:
                control = comName =
                    new texty(frame, row.name, label.c_str(), "", kDivider, row.code);
                break;
            case FormField::comParam:
                control = comParam =
                    new texty(frame, row.name, label.c_str(), "", kDivider, row.code);
                break;
            case FormField::parChk:
                control = parChk =
                    new BCheckBox(frame, row.name, label.c_str(), new BMessage(row.code));
                break;
            case FormField::folderName:
                control = folderName =
                    new texty(frame, row.name, label.c_str(), "", kDivider, row.code);
                break;
            case FormField::folderExt:
                control = folderExt =
                    new texty(frame, row.name, label.c_str(), "", kDivider, row.code);
                folderExt->SetToolTip(told(kFolderExtHint).c_str());
                break;
            case FormField::saveButton:
                control = saveButton = new button(frame, row.name, label.c_str(), row.code);
                break;
        }
        // The text fields widen with the box, so that a long Folder shows whole in a wide
        // window; the check box and the button keep their size.
        if (dynamic_cast<texty*>(control) != nullptr) {
            control->SetResizingMode(B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
        }
        controls.push_back(control);
    }
    // Fitted before they are placed, so that a right-to-left window mirrors the fitted form.
    fit_form({sysName, comName, comParam, folderName, folderExt}, parChk, saveButton);
    for (BView* control : controls) confBox->AddChild(control);
}

void MainWindow::list_loaded_systems() {
    // The names in Names order, taken from the entries without a list of copies. Each row
    // borrows its name's bytes from the map, whose texts stay where they are until the map
    // first changes; save() has the rows copy them first.
    const std::size_t count = SYSTEMS.count();
    mainList->MakeRoomFor(static_cast<int32>(count));
    for (std::size_t entry = 0; entry < count; ++entry)
        mainList->AddBorrowedText(SYSTEMS.name_at(entry));
}

bool MainWindow::QuitRequested() {
    // Deliberately ignored: an application that is already quitting needs no request.
    (void)be_app->PostMessage(B_QUIT_REQUESTED);
    return true;
}

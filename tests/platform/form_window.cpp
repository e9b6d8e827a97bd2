/*
 * Builds a complete window of nested views in one constructor and leaves pointers to its parts in
 * public members for tests to drive. The menu bar is filled and attached first, because its
 * preferred height decides where the content below it starts. Lists go into scroll views, those
 * and the box into the two splitters, and the form controls into the box last. Nothing here shows
 * the window.
 */
#include "form_window.h"

#include "platform/Font.h"
#include "platform/Menu.h"
#include "platform/MenuItem.h"

namespace sysdeck::test {

FormWindow::FormWindow() {
    window = new RecordingWindow(BRect(50, 80, 450, 500), B_QUIT_ON_WINDOW_CLOSE);
    const BRect bounds = window->Bounds();
    bar = new BMenuBar(bounds, "Bar");
    BMenu* menu = new BMenu("File");
    auto* remove = new BMenuItem("Remove System", new BMessage(1));
    remove->SetShortcut('r', B_COMMAND_KEY);
    menu->AddItem(remove);
    menu->AddItem(new BSeparatorItem());
    menu->AddItem(new BMenuItem("About", new BMessage(9)));
    menu->AddItem(new BMenuItem("Quit", new BMessage(B_QUIT_REQUESTED)));
    bar->AddItem(menu);
    window->AddChild(bar);
    float width = 0;
    // Asked only once the menu is in the bar; the width goes unused, while the height stays in a
    // member and becomes the content's top offset below.
    bar->GetPreferredSize(&width, &barHeight);

    const float L = bounds.left, T = bounds.top + barHeight, R = bounds.right, B = bounds.bottom;
    const BRect content(L, T, R, B);
    split = new Splitter(content, "split", 0);
    split2 = new Splitter(content, "split2", 1);
    systems = new BListView(content, "tl", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES,
                            B_WILL_DRAW | B_NAVIGABLE);
    systems->SetSelectionMessage(new BMessage(1009));
    box = new BBox(BRect(L + 40, T + 80, R - 170, B - 55), "conf", B_FOLLOW_ALL_SIDES,
                   B_FULL_UPDATE_ON_RESIZE | B_FRAME_EVENTS | B_WILL_DRAW);
    box->SetViewColor(rgb_color{216, 216, 216, 0});
    box->SetLabel("Settings");
    files = new BListView(BRect(L + 20, T + 20, R - 175, B - 55), "t32", B_SINGLE_SELECTION_LIST,
                          B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_NAVIGABLE);
    files->SetInvocationMessage(new BMessage(1010));
    const uint32 scrollFlags = B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_FRAME_EVENTS;
    filesScroll = new BScrollView("Fancy Stuff", files, B_FOLLOW_LEFT_RIGHT, scrollFlags, false,
                                  true, B_FANCY_BORDER);
    systemsScroll = new BScrollView("v3", systems, B_FOLLOW_LEFT_RIGHT, scrollFlags, false, true,
                                    B_FANCY_BORDER);
    window->AddChild(split);
    split->AddViews(systemsScroll, split2, 1, 21);
    split->SetConstraints(0, 100);
    // The scroll view is what gets placed here, yet the braced list names the inner list view
    // itself.
    split2->AddViews(box, filesScroll, 1, 58, {box, files});
    split2->SetConstraints(50, 50);

    const char* names[5] = {"sysname", "comname", "comparam", "foldername", "folderext"};
    const char* labels[5] = {"System Name", "Command", "CLI Options", "Folder", "File Extensions"};
    const float tops[5] = {20, 50, 80, 140, 170};
    for (int i = 0; i < 5; ++i) {
        // Edges are inclusive, so tops 50 and 65 make a row 16 pixels high. All five fields post
        // the same code 0, so the code alone can't tell which field sent it.
        texts[i] = new BTextControl(BRect(5, tops[i], 300, tops[i] + 15), names[i], labels[i], "",
                                    new BMessage(0), B_FOLLOW_TOP);
        texts[i]->SetDivider(90);
    }
    check = new BCheckBox(BRect(97, 110, 250, 125), "chk", "Options after file", new BMessage(234));
    // A copy, so that the new size leaves the shared plain font alone.
    BFont font(be_plain_font);
    font.SetSize(10.0);
    button = new BButton(BRect(5, 200, 100, 215), "save", "Save Settings", new BMessage(616),
                         B_FOLLOW_TOP, B_WILL_DRAW);
    button->SetFont(&font);
    for (int i = 0; i < 3; ++i) box->AddChild(texts[i]);
    // Added between the third and fourth fields to match its place on screen: tops 80, 110, 140.
    box->AddChild(check);
    box->AddChild(texts[3]);
    box->AddChild(texts[4]);
    box->AddChild(button);
}

}  // namespace sysdeck::test

// The message codes of the main window: the bare integers its menu items and views carry,
// each handled by one case of MainWindow::MessageReceived.
#pragma once

#include <cstdint>

// "Save Settings" was pressed: store the form as a system.
inline constexpr std::uint32_t kSaveSystem = 616;
// The selection of the systems list changed ("index": the row or -1).
inline constexpr std::uint32_t kShowSystem = 1009;
// A row of the file list was invoked ("index": the row or -1).
inline constexpr std::uint32_t kLaunchEntry = 1010;
// "Remove System" was chosen in the "File" menu.
inline constexpr std::uint32_t kRemoveSystem = 1;
// The "Options after file" check box was changed by the user.
inline constexpr std::uint32_t kFlipOrder = 234;
// "About" was chosen in the "File" menu.
inline constexpr std::uint32_t kShowAbout = 9;
// What the text controls send when invoked; nothing acts on it.
inline constexpr std::uint32_t kTextInvoked = 0;

// The field of the two lists' messages that holds the row, or -1 for none.
inline constexpr const char* kIndexField = "index";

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

// Posted by a launch thread whose launch could not run ("text": the alert's line). The
// window's own four-letter codes keep clear of the small numbers its views send.
inline constexpr std::uint32_t kLaunchFailed = 0x4C6E6673;  // 'Lnfs'
// Posted by the window to itself when a launch alert closes; it comes after every
// message that arrived meanwhile, so the failures before it are folded into one alert.
inline constexpr std::uint32_t kLaunchAlertClosed = 0x4C6E6163;  // 'Lnac'
// Posted by a listing thread when the listing of the file list ends after the window
// stopped waiting for it; the window then shows it if it still belongs to what is shown.
inline constexpr std::uint32_t kFilesListed = 0x4C737464;  // 'Lstd'
// The field of kLaunchFailed that holds the alert's text.
inline constexpr const char* kTextField = "text";

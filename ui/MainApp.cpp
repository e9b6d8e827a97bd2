/*
 * Holds the window's arguments until the application is ready, then builds the window, which loads
 * the settings, and shows it unless that load failed.
 */
#include "ui/MainApp.h"

#include <utility>

#include "ui/MainWindow.h"
#include "ui/problem_alert.h"

MainApp::MainApp(const std::string& signature, BRect rect, std::string title,
                 sysdeck::SettingsPrefetch* settings)
    : BApplication(signature.c_str()), rect(rect), title(std::move(title)), settings(settings) {}

void MainApp::ReadyToRun() {
    // Clears the member as it hands the pointer over, so a later call would pass null and its
    // window would read the file itself.
    MainWindow* window = new MainWindow(rect, title, std::exchange(settings, nullptr));
    // Nothing has written to the settings file, and nothing may now.
    if (window->LoadFailure()) end_start_up(sysdeck::sentence_for(*window->LoadFailure()));
    window->Show();
}

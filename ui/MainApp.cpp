#include "ui/MainApp.h"

#include <cstdlib>
#include <utility>

#include "platform/Alert.h"
#include "ui/MainWindow.h"
#include "ui/error_output.h"

MainApp::MainApp(const std::string& signature, BRect rect, std::string title)
    : BApplication(signature.c_str()), rect(rect), title(std::move(title)) {}

void MainApp::ReadyToRun() {
    MainWindow* window = new MainWindow(rect, title);
    if (window->LoadFailure()) {
        const std::string reason = *window->LoadFailure();
        write_error_line(reason);
        (new BAlert("Sysdeck Problem", reason.c_str(), "Ok"))->Go();
        // Nothing has written to the settings file, and nothing may now.
        std::exit(1);
    }
    window->Show();
}

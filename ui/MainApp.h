// The application object: opens the main window once the application is ready.
#pragma once

#include <string>

#include "platform/Application.h"
#include "platform/Rect.h"

class MainApp : public BApplication {
public:
    MainApp(const std::string& signature, BRect rect, std::string title);

    // Makes and shows the main window. When the settings could not be loaded, the
    // reason goes to the error output and into a "Sysdeck Problem" alert, and the
    // program ends with status 1 without touching the settings file.
    void ReadyToRun() override;

private:
    BRect rect;
    std::string title;
};

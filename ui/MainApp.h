// The application object: opens the main window once the application is ready.
#pragma once

#include <string>

#include "core/settings/file/settings_prefetch.h"
#include "platform/Application.h"
#include "platform/Rect.h"

class MainApp : public BApplication {
public:
    // `settings`, when given, are the settings being read on another thread since before
    // the toolkit started; the window takes them instead of loading the file itself. They
    // must live until the window is made.
    MainApp(const std::string& signature, BRect rect, std::string title,
            sysdeck::SettingsPrefetch* settings = nullptr);

    // Makes and shows the main window. When the settings could not be loaded, the
    // reason goes to the error output and into a "Sysdeck Problem" alert, and the
    // program ends with status 1 without touching the settings file.
    void ReadyToRun() override;

private:
    BRect rect;
    std::string title;
    sysdeck::SettingsPrefetch* settings;  // handed to the first window only
};

// Sysdeck's start-up: make the application object and run it until it quits.
#include "core/standard_streams.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/startup.h"

int main() {
    sysdeck::open_missing_standard_streams();
    MainApp ThisApp(application_signature(), WindowSize, window_title());
    ThisApp.Run();
    return 0;
}

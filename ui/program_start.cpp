#include "ui/program_start.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/console_output.h"
#include "core/program_options.h"
#include "core/start_folder.h"
#include "platform/Display.h"
#include "platform/Toolkit.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/desktop_identity.h"
#include "ui/problem_alert.h"
#include "ui/startup.h"

namespace {

std::string no_display_line(const std::string& reason) {
    return "found no display to show the window on (" + reason +
           "); to run Sysdeck without one, start it on a virtual screen: xvfb-run -a sysdeck";
}

[[noreturn]] void toolkit_failed(const std::string& reason) {
    sysdeck::report_failure(no_display_line(reason));
    // The toolkit is half made: end at once, running no exit handlers.
    _exit(1);
}

int print_answer(const std::string& text) {
    if (auto written = sysdeck::write_whole(STDOUT_FILENO, text); !written) {
        sysdeck::report_failure(std::string("cannot write to the standard output: ") +
                                std::strerror(written.error()));
        return 1;
    }
    return 0;
}

}  // namespace

int start_program(int argc, char** argv) {
    const sysdeck::ProgramOptions options = sysdeck::parse_program_options(argc, argv);
    switch (options.answer) {
        case sysdeck::ProgramOptions::Answer::help:
            return print_answer(sysdeck::usage_text());
        case sysdeck::ProgramOptions::Answer::version:
            return print_answer(window_title() + "\n");
        case sysdeck::ProgramOptions::Answer::none:
            break;
    }
    if (!options.mistake.empty()) {
        sysdeck::report_failure(options.mistake + " (sysdeck --help lists the options)");
        return 2;
    }

    // The toolkit keeps these for the program's lifetime and takes its own options out.
    static std::vector<char*> toolkit_argv;
    static int toolkit_argc = 0;
    toolkit_argv = options.remaining;
    toolkit_argc = static_cast<int>(toolkit_argv.size());
    toolkit_argv.push_back(nullptr);

    const std::vector<const char*> arguments(toolkit_argv.begin(), toolkit_argv.end() - 1);
    if (const auto missing = missing_display(arguments)) {
        sysdeck::report_failure(no_display_line(*missing));
        return 1;
    }
    set_toolkit_arguments(toolkit_argc, toolkit_argv.data(), toolkit_failed);
    set_desktop_identity(WindowClass, DesktopEntry, AppIconSvg);
    MainApp ThisApp(application_signature(), WindowSize, window_title());
    // The toolkit has read its options (a relative -stylesheet path, say) from the folder
    // the program was started in; now the program moves to where its settings are.
    const auto entered = sysdeck::enter_start_folder(options.start, options.directory);
    if (!entered) end_start_up(sysdeck::describe(entered.error()));
    ThisApp.Run();
    return 0;
}

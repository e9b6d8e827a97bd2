#include "ui/program_start.h"

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/places.h"
#include "core/common/system_reason.h"
#include "core/output/console_output.h"
#include "core/output/output_log.h"
#include "core/settings/file/settings_file.h"
#include "core/settings/file/settings_prefetch.h"
#include "core/start/desktop_languages.h"
#include "core/start/program_options.h"
#include "core/start/start_folder.h"
#include "platform/Toolkit.h"
#include "platform/Translation.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/desktop_identity.h"
#include "ui/problem_alert.h"
#include "ui/startup.h"
#include "ui/told.h"

namespace {

std::string no_display_line(const std::string& reason) {
    return "found no display to show the window on (" + reason +
           "); to run Sysdeck without one, start it on a virtual screen: xvfb-run -a sysdeck";
}

// The settings read while the toolkit starts. Kept here, where the toolkit's failure,
// which ends the process at once, can still wait for the thread.
std::optional<sysdeck::SettingsPrefetch>& settings_read_early() {
    static std::optional<sysdeck::SettingsPrefetch> settings;
    return settings;
}

[[noreturn]] void toolkit_failed(const std::string& reason) {
    sysdeck::report_failure(no_display_line(reason));
    if (settings_read_early()) settings_read_early()->wait();
    // The toolkit is half made: end at once, running no exit handlers.
    _exit(1);
}

// One heap for every thread. The C library would give the reading thread a heap of its
// own, and what the reader frees there would stay with the ended thread while the systems
// list takes fresh memory. With one heap the list fills that memory instead: at 100,000
// systems, offscreen, the shown window holds 59.5 MB instead of 66.4 MB, as much as when
// the window reads the settings itself.
void share_one_heap() {
#if defined(__GLIBC__)
    // Deliberately ignored: without it, each thread keeps a heap of its own, as before.
    (void)mallopt(M_ARENA_MAX, 1);
#endif
}

std::unique_ptr<MainApp> make_main_app(sysdeck::SettingsPrefetch* settings) {
    return std::make_unique<MainApp>(application_signature(), WindowSize, window_title(), settings);
}

// The help in the user's language, paragraph by paragraph.
std::string told_help() {
    std::string help;
    for (const sysdeck::Words& paragraph : sysdeck::usage_words()) help += told(paragraph);
    return help;
}

int print_answer(const std::string& text) {
    if (auto written = sysdeck::write_whole(STDOUT_FILENO, text); !written) {
        sysdeck::report_failure(std::string("cannot write to the standard output: ") +
                                sysdeck::system_reason(written.error()));
        return 1;
    }
    return 0;
}

}  // namespace

int start_program(int argc, char** argv) { return start_program(argc, argv, make_main_app); }

int start_program(int argc, char** argv, AppMaker make_app) {
    const sysdeck::ProgramOptions options = sysdeck::parse_program_options(argc, argv);
    // The language follows the desktop, for the help too; the "sysdeck: " lines stay
    // English.
    // Deliberately ignored: the texts themselves show which language was chosen.
    (void)UseLanguage(kCatalog, sysdeck::desktop_languages(std::getenv));
    switch (options.answer) {
        case sysdeck::ProgramOptions::Answer::help:
            return print_answer(told_help());
        case sysdeck::ProgramOptions::Answer::version:
            return print_answer(window_title() + "\n");
        case sysdeck::ProgramOptions::Answer::none:
            break;
    }
    if (!options.mistake.empty()) {
        sysdeck::report_failure(options.mistake + " (sysdeck --help lists the options)");
        return 2;
    }
    // Told where the user who typed them looks, before the output may go to the log.
    for (const std::string& option : options.unknown)
        sysdeck::report_failure(sysdeck::unknown_option_line(option));

    // The toolkit keeps these for the program's lifetime and takes -platform and -display
    // from them. Whether a display can be opened is the toolkit's own first connection to
    // tell: its failure ends the program with the no-display line (toolkit_failed).
    static std::vector<char*> toolkit_argv;
    static int toolkit_argc = 0;
    toolkit_argv = options.remaining;
    toolkit_argc = static_cast<int>(toolkit_argv.size());
    toolkit_argv.push_back(nullptr);

    // The folder the settings belong to is entered before the toolkit starts, so that they
    // are read while it does. A per-user folder that must first be made waits for the
    // toolkit, which may find no display, and then nothing has been made.
    auto entered = sysdeck::enter_start_folder_making_nothing(options.start, options.directory);
    if (entered && entered->ok()) {
        share_one_heap();
        settings_read_early().emplace(sysdeck::kSettingsPath);
    }

    set_toolkit_arguments(toolkit_argc, toolkit_argv.data(), toolkit_failed);
    set_desktop_identity(WindowClass, DesktopEntry, AppIconSvg);
    const std::unique_ptr<MainApp> ThisApp =
        make_app(settings_read_early() ? &*settings_read_early() : nullptr);
    // The toolkit has found its display: only now may the log be made, so that an answer,
    // a mistake in the options or a missing display makes no file and is told where the
    // user who started the program looks. From here on the output goes to the log; one
    // that cannot be kept is told, and the program goes on without it.
    if (options.log) {
        if (auto logged = sysdeck::start_user_log(); !logged)
            sysdeck::report_failure(sysdeck::describe(logged.error()) +
                                    "; the output stays where it was");
    }
    if (!entered) entered = sysdeck::enter_start_folder(options.start, options.directory);
    // Told once the toolkit has started, since the alert needs it.
    if (!entered->ok()) end_start_up(sysdeck::sentence_for(entered->error()));
    if (!sysdeck::log_file().empty()) {
        const std::string folder = sysdeck::current_working_directory();
        sysdeck::write_own_line(sysdeck::start_line(
            Version, folder, folder + (folder.ends_with('/') ? "" : "/") + sysdeck::kSettingsPath));
    }
    ThisApp->Run();
    return 0;
}

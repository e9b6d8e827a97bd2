/*
 * Sorts the command line into a ProgramOptions in one pass, printing nothing itself: answers,
 * mistakes and unknown options are recorded for the caller to act on. Whole spellings are tested
 * before prefixes, and the toolkit's pair before the catch-all for unknown options, so the order
 * of the branches decides what an argument means. What is left for the toolkit is kept as the
 * original argv pointers, so argv must outlive the result. The help is held as separate
 * paragraphs, joined once on first use.
 */
#include "core/start/program_options.h"

#include <string_view>

#include "core/common/message_quoting.h"
#include "core/common/wording.h"

namespace sysdeck {

namespace {

constexpr std::string_view kDirectoryEquals = "--directory=";

// Null (no argument followed) and "" are both refused, leaving `start` and `directory` as an
// earlier option set them. For "-C" the mistake reads: the option -C needs a folder, as in:
// sysdeck -C DIR.
bool start_named(ProgramOptions& options, std::string_view option, const char* directory) {
    if (directory == nullptr || *directory == '\0') {
        options.mistake = "the option " + std::string(option) + " needs a folder, as in: sysdeck " +
                          std::string(option) + " DIR";
        return false;
    }
    options.start = StartFolder::named;
    options.directory = directory;
    return true;
}

// The toolkit's two options that Sysdeck hands on, each with its value.
bool is_toolkit_option(std::string_view argument) {
    // One dash is dropped, so "--display" is compared as "-display", while "---display" still has
    // two and does not match.
    if (argument.starts_with("--")) argument.remove_prefix(1);
    return argument == "-platform" || argument == "-display";
}

// The size test comes first, so an empty argument is never indexed; "" and a lone "-" count as
// plain arguments.
bool is_option(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

ProgramOptions parse_program_options(int argc, char** argv) {
    ProgramOptions options;
    if (argc > 0) options.remaining.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            // The range starts at `i`, not `i + 1`, so the "--" itself is passed on and still
            // marks the end of options there.
            options.remaining.insert(options.remaining.end(), argv + i, argv + argc);
            break;
        }
        if (argument == "--help" || argument == "-h") {
            options.answer = ProgramOptions::Answer::help;
            break;
        }
        if (argument == "--version") {
            options.answer = ProgramOptions::Answer::version;
            break;
        }
        if (argument == "--user-folder") {
            // `directory` may still hold the DIR of an earlier -C; it has meaning only while
            // `start` is named.
            options.start = StartFolder::per_user;
        } else if (argument == "--log") {
            options.log = true;
        } else if (argument == "-C" || argument == "--directory") {
            // Stepping `i` keeps the value from being read again as an option: in "-C --log" the
            // folder is "--log" and `log` stays false.
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            if (!start_named(options, argument, value)) break;
        } else if (argument.starts_with(kDirectoryEquals)) {
            // The pointer moves past the 12 characters of the prefix, so "--directory=/srv" gives
            // "/srv", and "--directory=" gives "", which start_named refuses. The -CDIR branch
            // below needs no such check: a bare "-C" was matched above, so at least one character
            // follows.
            if (!start_named(options, "--directory", argv[i] + kDirectoryEquals.size())) break;
        } else if (argument.starts_with("-C")) {
            // -CDIR, as getopt reads a short option's value joined to it.
            start_named(options, "-C", argv[i] + 2);
        } else if (is_toolkit_option(argument)) {
            options.remaining.push_back(argv[i]);
            // The value goes along unread, so "-platform --log" does not turn on the log. With no
            // value following, the option is passed on alone and no mistake is recorded.
            if (i + 1 < argc) options.remaining.push_back(argv[++i]);
        } else if (is_option(argument)) {
            options.unknown.emplace_back(argument);
        } else {
            options.remaining.push_back(argv[i]);
        }
    }
    return options;
}

std::string unknown_option_line(const std::string& option) {
    return "ignoring unknown option " + quoted_for_message(option, 200) +
           " (sysdeck --help lists the options)";
}

// The help in four paragraphs, so that a change to one leaves the translations of the
// others as they are.
const std::vector<Words>& usage_words() {
    // Built on the first call and kept until the program ends, so the reference stays valid. Each
    // paragraph after the first begins with the newline that makes the blank line before it.
    static const std::vector<Words> paragraphs = {
        SYSDECK_WORDS("Help",
                      "Usage: sysdeck [OPTION]...\n"
                      "Keep a list of launch configurations (systems) and run the chosen one's "
                      "program\n"
                      "on a file of its folder. The systems are kept in settings/systems.cfg, in "
                      "the\n"
                      "folder Sysdeck works in: the folder it was started from, unless an option "
                      "names\n"
                      "another. Relative Commands and Folders are taken from that folder too.\n"),
        SYSDECK_WORDS("Help",
                      "\n"
                      "  -C, --directory=DIR  work in the folder DIR, as if started from there\n"
                      "      --user-folder    work in the per-user folder $XDG_DATA_HOME/sysdeck\n"
                      "                       (~/.local/share/sysdeck), made with its settings "
                      "folder\n"
                      "                       on first use; the desktop menu starts Sysdeck this "
                      "way\n"
                      "      --log            append the output (each command line, its "
                      "program's\n"
                      "                       output, one line when it ends, and Sysdeck's own\n"
                      "                       messages) to $XDG_STATE_HOME/sysdeck/sysdeck.log\n"
                      "                       (~/.local/state/sysdeck/sysdeck.log), kept by you "
                      "alone;\n"
                      "                       past 1 MiB at start-up it becomes sysdeck.log.1; "
                      "the\n"
                      "                       desktop menu starts Sysdeck with --user-folder "
                      "--log\n"
                      "  -h, --help           print this help and end\n"
                      "      --version        print the version and end\n"),
        SYSDECK_WORDS("Help",
                      "\n"
                      "Of the toolkit's own options only -platform NAME and -display NAME are "
                      "taken.\n"
                      "Any other option is named as unknown and ignored; other arguments are "
                      "ignored.\n"),
        SYSDECK_WORDS("Help",
                      "\n"
                      "Exit status: 0 when the window was closed or an answer printed; 1 when no "
                      "display\n"
                      "could be opened or the folder or its settings could not be used; 2 for a "
                      "mistake\n"
                      "in these options.\n"),
    };
    return paragraphs;
}

const char* usage_text() {
    // Static because the returned pointer refers to this string's own buffer.
    static const std::string text = [] {
        std::string whole;
        for (const Words& paragraph : usage_words()) whole += paragraph.text;
        return whole;
    }();
    return text.c_str();
}

}  // namespace sysdeck

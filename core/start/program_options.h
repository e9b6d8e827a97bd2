// What the command line asks of Sysdeck. The program's own options are few: where to start
// (the working folder, a named folder, or the per-user folder), whether the output goes to
// the per-user log (--log), and the two answers that need no window (--help, --version).
// The toolkit takes -platform NAME and -display NAME from what remains. Every other option
// is one Sysdeck does not know: it is named back to the user and changes nothing, as plain
// arguments (documents handed over at launch) change nothing.
#pragma once

#include <string>
#include <vector>

#include "core/common/wording.h"

namespace sysdeck {

// The folder the program works in, and so where settings/systems.cfg is read and written.
enum class StartFolder {
    working,  // the folder it was started from (no option)
    named,    // -C DIR, -CDIR, --directory DIR, --directory=DIR
    per_user  // --user-folder
};

struct ProgramOptions {
    enum class Answer { none, help, version };
    // --help (-h) or --version: the program prints the answer and does nothing else.
    Answer answer = Answer::none;
    // The last start-folder option given wins.
    StartFolder start = StartFolder::working;
    std::string directory;  // the DIR of a named start
    // --log: standard output and error output go to the per-user log (output_log.h).
    bool log = false;
    // A mistake in the program's own options, as one line naming the option; empty when
    // there is none.
    std::string mistake;
    // The options neither Sysdeck nor the toolkit knows, as they were given, in order.
    std::vector<std::string> unknown;
    // argv[0], the toolkit's -platform NAME and -display NAME (also spelt with "--"), the
    // plain arguments and everything after "--", in order: for the toolkit, which takes
    // only its two options from them.
    std::vector<char*> remaining;
};

// Reads `argv[0..argc)` from left to right; the first answer or mistake ends the reading.
// An option that takes a value takes the next argument whatever it looks like, as getopt
// does. "--" ends the program's options; it and what follows go to `remaining`. An option
// is an argument that starts with "-" and is longer than that.
ProgramOptions parse_program_options(int argc, char** argv);

// The one line (without "sysdeck: ") that tells the user an option was not understood.
std::string unknown_option_line(const std::string& option);

// The text --help prints, ending in a newline.
const char* usage_text();
// The same in its paragraphs, marked for translation.
const std::vector<Words>& usage_words();

}  // namespace sysdeck

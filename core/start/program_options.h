// What the command line asks of Sysdeck. The program's own options are few: where to start
// (the working folder, a named folder, or the per-user folder), whether the output goes to
// the per-user log (--log), and the two answers that need no window (--help, --version).
// Every other argument is left alone: the toolkit takes -platform NAME and -display NAME
// from what remains, and the rest, unknown options and the toolkit's other options
// included, changes nothing.
#pragma once

#include <string>
#include <vector>

namespace sysdeck {

// The folder the program works in, and so where settings/systems.cfg is read and written.
enum class StartFolder {
    working,  // the folder it was started from (no option)
    named,    // -C DIR, --directory DIR, --directory=DIR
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
    // argv[0] and every argument that is not the program's own, in order: for the toolkit,
    // which takes only -platform NAME and -display NAME from them.
    std::vector<char*> remaining;
};

// Reads `argv[0..argc)` from left to right; the first answer or mistake ends the reading.
// An option that takes a value takes the next argument whatever it looks like, as getopt
// does. "--" ends the program's options; it and what follows go to `remaining`.
ProgramOptions parse_program_options(int argc, char** argv);

// The text --help prints, ending in a newline.
const char* usage_text();

}  // namespace sysdeck

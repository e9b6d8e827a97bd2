// Small builders of settings files for the tests.
#pragma once

#include <string>

namespace sysdeck::test {

// A file of one system "k" whose Command is the "S" argument `command_argument`, raw as
// it stands in the file, so that a test reads one quoted text through the whole reader.
inline std::string file_with_command_argument(const std::string& command_argument) {
    return "(dp0\nS'k'\np1\n(lp2\nS'k'\np3\naS" + command_argument +
           "\np4\naS''\np5\naI0\naS''\np6\naS''\np7\nas.";
}

// A file of one system "k" whose flag line (after its opcode) is `flag_line`.
inline std::string file_with_flag_line(const std::string& flag_line) {
    return "(dp0\nS'k'\n(lS'k'\naS''\naS''\na" + flag_line + "\naS''\naS''\nas.";
}

}  // namespace sysdeck::test

/*
 * Gives a test its own working directory and fixtures inside it. Construction remembers the
 * current directory, fills the folder and then enters it; destruction goes back. Paths are built
 * with at(), so the helpers work wherever the process stands.
 */
#include "workspace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/settings_bytes.h"

namespace sysdeck::test {

Workspace::Workspace(const std::string& settings, bool with_settings_folder)
    : previous_(std::filesystem::current_path().string()) {
    if (with_settings_folder) {
        std::filesystem::create_directory(at("settings"));
        write_file(at("settings/systems.cfg"), settings);
    }
    // Comes last, after previous_ has been captured; a throw here means the destructor never runs.
    if (::chdir(path().c_str()) != 0) throw std::runtime_error("chdir failed");
}

Workspace::Workspace(const std::vector<SystemRecord>& systems)
    : Workspace(settings_file_of(systems)) {}

Workspace::~Workspace() {
    // Leaves the folder before root_ is destroyed. A destructor cannot throw, so failure ends the
    // process.
    if (::chdir(previous_.c_str()) != 0) std::abort();
}

std::string Workspace::make_folder(const std::string& relative,
                                   const std::vector<std::string>& names) {
    const std::string folder = at(relative);
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
        if (!name.empty() && name.back() == '/') {
            // Makes one level only: "a/b/" needs "a/" earlier in names.
            std::filesystem::create_directory(folder + "/" + name);
        } else {
            write_file(folder + "/" + name, "");
        }
    }
    return folder;
}

std::string Workspace::make_recorder(const std::string& relative) {
    // Launched from /tmp with arguments x and "y z", the script appends "/tmp [x] [y z]". The
    // record sits beside $0, where recorded() looks.
    const std::string script = at(relative);
    // One printf per launch, so that the lines of concurrent launches stay whole.
    write_script(script,
                 "line=\"$(pwd)\"\n"
                 "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
                 "printf '%s\\n' \"$line\" >> \"$0.record\"\n");
    return script;
}

std::vector<std::string> Workspace::recorded(const std::string& script) const {
    std::vector<std::string> lines;
    std::istringstream in(read_file(script + ".record"));
    // An argument containing a newline comes back as several lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Workspace::settings_bytes() const { return read_file(at("settings/systems.cfg")); }

void Workspace::write_settings(const std::vector<SystemRecord>& systems) {
    write_file(at("settings/systems.cfg"), settings_file_of(systems));
}

unsigned long Workspace::settings_inode() const {
    struct stat status {};
    // 0 means the file could not be examined, for instance when it does not exist.
    if (::stat(at("settings/systems.cfg").c_str(), &status) != 0) return 0;
    return static_cast<unsigned long>(status.st_ino);
}

}  // namespace sysdeck::test

#include "workspace.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "settings_bytes.h"

namespace {

std::string working_directory() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) == nullptr) throw std::runtime_error("getcwd failed");
    return buffer;
}

}  // namespace

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_whole_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

Workspace::Workspace(const std::string& settings, bool with_settings_folder)
    : previous_(working_directory()) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/sysdeck-ui-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    if (with_settings_folder) {
        std::filesystem::create_directory(at("settings"));
        write_whole_file(at("settings/systems.cfg"), settings);
    }
    if (::chdir(root_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

Workspace::Workspace(const std::vector<sysdeck::SystemRecord>& systems)
    : Workspace(settings_file_of(systems)) {}

Workspace::~Workspace() {
    if (::chdir(previous_.c_str()) != 0) std::abort();
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::string Workspace::make_folder(const std::string& relative,
                                   const std::vector<std::string>& names) {
    const std::string folder = at(relative);
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
        if (!name.empty() && name.back() == '/') {
            std::filesystem::create_directory(folder + "/" + name);
        } else {
            write_whole_file(folder + "/" + name, "");
        }
    }
    return folder;
}

std::vector<std::string> Workspace::directory_order(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

std::string Workspace::make_recorder(const std::string& relative) {
    const std::string script = at(relative);
    // One printf per launch, so that the lines of concurrent launches stay whole.
    write_whole_file(script,
                     "#!/bin/sh\n"
                     "line=\"$(pwd)\"\n"
                     "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
                     "printf '%s\\n' \"$line\" >> \"$0.record\"\n");
    ::chmod(script.c_str(), 0755);
    return script;
}

std::vector<std::string> Workspace::recorded(const std::string& script) const {
    std::vector<std::string> lines;
    std::istringstream in(read_whole_file(script + ".record"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Workspace::settings_bytes() const {
    return read_whole_file(at("settings/systems.cfg"));
}

void Workspace::write_settings(const std::vector<sysdeck::SystemRecord>& systems) {
    write_whole_file(at("settings/systems.cfg"), settings_file_of(systems));
}

unsigned long Workspace::settings_inode() const {
    struct stat status {};
    if (::stat(at("settings/systems.cfg").c_str(), &status) != 0) return 0;
    return static_cast<unsigned long>(status.st_ino);
}

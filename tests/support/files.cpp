/*
 * Reads and writes whole files and lists folders for tests. The writers throw on failure, while
 * the readers return an empty or zero result, so read_file() alone can't tell a missing file from
 * an empty one.
 */
#include "files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sysdeck::test {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets failbit on bytes, yet str() still gives the empty text.
    bytes << in.rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void write_script(const std::string& path, const std::string& body) {
    write_file(path, "#!/bin/sh\n" + body);
    // chmod sets the exact mode, which the umask would otherwise narrow.
    if (::chmod(path.c_str(), 0755) != 0) throw std::runtime_error("cannot chmod " + path);
}

std::vector<std::string> directory_order(const std::string& folder) {
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return names;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(directory);
    return names;
}

std::set<std::string> names_in(const std::string& folder) {
    const std::vector<std::string> names = directory_order(folder);
    return {names.begin(), names.end()};
}

mode_t mode_of(const std::string& path) {
    struct stat status {};
    // stat follows links, so a dangling link also gives 0.
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode;
}

}  // namespace sysdeck::test

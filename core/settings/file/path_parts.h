// The parts of a path to a file: the folder that holds it and its own name, and the full
// path that a relative one names from a folder.
#pragma once

#include <string>

namespace sysdeck {

// The folder that holds `path`, as the user would name it: "." for a bare name, "/" for a
// name right under the root.
inline std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The relative `path` as seen from the folder `from` (an absolute path): "." is `from`
// itself. An empty `from` (the working folder could not be read) leaves `path` as it is.
inline std::string path_from(const std::string& from, const std::string& path) {
    if (from.empty()) return path;
    if (path == ".") return from;
    return from + (from.back() == '/' ? "" : "/") + path;
}

// The last part of `path`, after its last "/".
inline std::string name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace sysdeck

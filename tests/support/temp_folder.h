// A temporary folder for one test, removed with all it holds when the object goes.
#pragma once

#include <string>

namespace sysdeck::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's real path (no link in it, so that it compares equal to what `pwd -P`
    // says), without a trailing "/".
    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace sysdeck::test

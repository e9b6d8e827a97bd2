// A temporary folder for one test, removed with all it holds when the object goes.
#pragma once

#include <string>

namespace sysdeck::test {

class TempFolder {
public:
    // Who must be able to reach the folder: the test's own user, or also the unprivileged
    // user that tests running as the superuser become for a part of them
    // (unprivileged.h). A private $TMPDIR (0700, as pam_tmpdir makes it) is reachable by
    // its owner alone: for every_user, a superuser's folder then goes into /tmp instead.
    enum class Reach { own_user, every_user };

    explicit TempFolder(Reach reach = Reach::own_user);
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

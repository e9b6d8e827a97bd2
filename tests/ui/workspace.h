// A temporary working directory for one test: a "settings" folder with the settings file,
// fixture folders of files, and a command that records how it was launched. The test
// process works in it while the object lives.
#pragma once

#include <string>
#include <vector>

#include "core/model/system_record.h"
#include "tests/support/temp_folder.h"

namespace sysdeck::test {

class Workspace {
public:
    // Makes the folder and moves the process into it. `settings` is written as
    // settings/systems.cfg unless `with_settings_folder` is false, in which case no
    // "settings" folder is made.
    explicit Workspace(const std::string& settings, bool with_settings_folder = true);
    // The settings file holds `systems`, in this order.
    explicit Workspace(const std::vector<SystemRecord>& systems);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The absolute path of the workspace, without a trailing "/".
    const std::string& path() const { return root_.path(); }
    // The absolute path of `relative` inside the workspace.
    std::string at(const std::string& relative) const { return root_ / relative; }

    // A folder of empty files with the given names (a name ending in "/" is a subfolder).
    std::string make_folder(const std::string& relative, const std::vector<std::string>& names);

    // A /bin/sh script that appends one line per launch to its record file: its working
    // directory and each argument in brackets. Gives the script's absolute path.
    std::string make_recorder(const std::string& relative);
    // The lines the recorder at `script` has written so far.
    std::vector<std::string> recorded(const std::string& script) const;

    // Writes the settings file anew, holding `systems` in this order.
    void write_settings(const std::vector<SystemRecord>& systems);
    std::string settings_bytes() const;
    // The settings file's inode: a rewrite (a new file renamed into place) changes it.
    unsigned long settings_inode() const;

private:
    TempFolder root_;
    std::string previous_;
};

}  // namespace sysdeck::test

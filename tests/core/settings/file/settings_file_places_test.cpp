// The settings file beside other programs: links at its path (a rewrite replaces where
// they lead and keeps them), entries that are not regular files (refused at once and left
// as they were), temporary files that crashed rewrites left behind, and descriptors that
// no launched command inherits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/file/rewrite_temporaries.h"
#include "core/settings/file/settings_file.h"
#include "core/settings/format/settings_format.h"
#include "tests/core/settings/file/settings_file_fixture.h"
#include "tests/support/unprivileged.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

// What lstat says of an entry (and the text of a link), to see that nothing changed it.
struct Fingerprint {
    // The inode tells a replaced entry from an untouched one even when the new entry has the same
    // size and mode.
    mode_t mode;
    ino_t inode;
    off_t size;
    long long modified_ns;
    std::string link_text;
    // Compares field by field, which is also what lets two whole maps of fingerprints be compared
    // with ==.
    bool operator==(const Fingerprint&) const = default;
};

// Maps each entry's name to its fingerprint, so that comparing two maps shows added, removed and
// changed entries at once.
std::map<std::string, Fingerprint> fingerprints_of(const fs::path& folder) {
    std::map<std::string, Fingerprint> prints;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        // lstat describes a link itself, where stat would describe what it leads to. An entry that
        // cannot be examined is left out, so it shows up as a missing name in the comparison.
        if (::lstat(entry.path().c_str(), &info) != 0) continue;
        std::string text = S_ISLNK(info.st_mode) ? fs::read_symlink(entry.path()).string() : "";
        // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. The LL suffix
        // makes the product at least 64 bits wide.
        prints[entry.path().filename().string()] =
            Fingerprint{info.st_mode, info.st_ino, info.st_size,
                        info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec, text};
    }
    return prints;
}

// Counts the entries of /proc/self/fd, which include the descriptor opened to read that folder.
// The result is thus one higher than what was open before, but equally so at every call, so only
// comparing two counts has a meaning.
std::size_t open_descriptor_count() {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

// The names in `folder` that a rewrite of `name` takes for temporary files of its own.
std::set<std::string> temporaries_in(const fs::path& folder, const std::string& name) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string entry_name = entry.path().filename().string();
        if (temporary_owner(entry_name, name)) found.insert(entry_name);
    }
    return found;
}

// Leaves a socket entry at the path: bind creates it, and it stays in the folder after the
// descriptor is closed. The function returns void because the ASSERT macros need that, so a caller
// has to wrap it in ASSERT_NO_FATAL_FAILURE to stop when it fails.
void make_socket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a small fixed array, so a long temporary path might not fit. The comparison is
    // strict to leave room for the terminating null that strcpy writes.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Watches a named pipe while it lives: should anyone wait on it for a writer, it opens the
// writing end, which lets that reader go on (to an empty read) instead of hanging the test,
// and says so.
class PipeWatch {
public:
    explicit PipeWatch(std::string path)
        : path_(std::move(path)), thread_([this] {
              while (!done_) {
                  // Opening a FIFO for writing with O_NONBLOCK fails at once while nobody has it
                  // open for reading. A descriptor of 0 or more therefore proves that a reader is
                  // there.
                  const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      reader_seen_ = true;
                      ::close(fd);
                  }
                  // The pause keeps the polling from taking a whole processor while the test runs.
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~PipeWatch() {
        // The flag has to be set before the join, or the loop would go on and the join would never
        // return.
        done_ = true;
        thread_.join();
    }
    bool reader_seen() const { return reader_seen_; }

private:
    std::string path_;
    // Both flags are atomic because the watching thread and the test's thread use them at the same
    // time.
    std::atomic<bool> done_{false};
    std::atomic<bool> reader_seen_{false};
    // Declared last so that the path and both flags are initialised before the thread starts to
    // use them.
    std::thread thread_;
};

TEST_F(SettingsFile, LoadRefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    const fs::path settings = root_ / "settings";
    ASSERT_EQ(::mkfifo((settings / "pipe.cfg").c_str(), 0644), 0);
    ASSERT_NO_FATAL_FAILURE(make_socket(settings / "socket.cfg"));
    fs::create_directory(settings / "folder.cfg");
    fs::create_symlink("/dev/null", settings / "null.cfg");
    // Link texts without a leading slash are resolved from the folder that holds the link, so
    // to-to-pipe.cfg leads through to-pipe.cfg to pipe.cfg. The expected reason names only that
    // last entry, not the link in between.
    fs::create_symlink("pipe.cfg", settings / "to-pipe.cfg");
    fs::create_symlink("to-pipe.cfg", settings / "to-to-pipe.cfg");
    struct Case {
        std::string name;
        std::string says;  // the whole reason after the path and ": "
    };
    const std::vector<Case> cases{
        {"pipe.cfg", "it is a named pipe (FIFO), not a regular file"},
        {"socket.cfg", "it is a socket, not a regular file"},
        {"folder.cfg", "it is a folder, not a regular file"},
        {"null.cfg", "it links to \"/dev/null\", which is a character device, not a regular file"},
        {"to-to-pipe.cfg", "it links to \"" + (settings / "pipe.cfg").string() +
                               "\", which is a named pipe (FIFO), not a regular file"},
    };
    // Taken once, after all entries are made, and compared after every load, so a change made by
    // an earlier case would also show in the later ones.
    const auto before = fingerprints_of(settings);
    const std::size_t descriptors = open_descriptor_count();
    PipeWatch watch((settings / "pipe.cfg").string());
    for (const Case& c : cases) {
        const std::string path = (settings / c.name).string();
        auto loaded = load_settings_file(path);
        // An assertion and not an expectation, because the lines below read error(), which needs a
        // failed load.
        ASSERT_FALSE(loaded.ok()) << c.name;
        EXPECT_EQ(loaded.error().kind, SettingsFileFailureKind::not_a_regular_file) << c.name;
        EXPECT_EQ(describe(loaded.error()),
                  path + ": cannot load the settings: " + c.says + "; it is left as it is");
        EXPECT_EQ(fingerprints_of(settings), before) << c.name;
        EXPECT_EQ(open_descriptor_count(), descriptors) << c.name;
    }
    EXPECT_FALSE(watch.reader_seen()) << "the load opened the named pipe for reading";
}

// The link's text is resolved from root_/settings, so "../dots/sysdeck.cfg" means
// root_/dots/sysdeck.cfg. The load must create the empty list there, keep the link and its text,
// and leave nothing else in the settings folder.
TEST_F(SettingsFile, DanglingLinkIsAMissingFileWhereItLeads) {
    fs::create_directory(root_ / "dots");
    const fs::path end = root_ / "dots" / "sysdeck.cfg";
    fs::create_symlink("../dots/sysdeck.cfg", path_);

    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value().count(), 0u);
    EXPECT_EQ(test::read_file(end), "(dp0\n.");
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "../dots/sysdeck.cfg");
    EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"});
}

TEST_F(SettingsFile, SaveThroughLinksReplacesWhereTheyLeadAndKeepsThem) {
    const fs::path dots = root_ / "dots";
    const fs::path end = dots / "sysdeck.cfg";
    struct Case {
        std::string name;
        std::vector<std::pair<fs::path, std::string>> links;  // each link and its text
        // When false, the links lead to a name that does not exist yet, and the rewrite has to
        // create it.
        bool end_exists;
    };
    const std::vector<Case> cases{
        {"one link", {{path_, end.string()}}, true},
        {"two links, relative",
         {{path_, "../dots/middle.cfg"}, {dots / "middle.cfg", "sysdeck.cfg"}},
         true},
        {"link to a file not there yet", {{path_, end.string()}}, false},
    };
    const std::string old_bytes = write_settings(SystemMap{});
    const SystemMap systems = two_systems();
    const std::size_t descriptors = open_descriptor_count();
    for (const Case& c : cases) {
        // Each case starts afresh, since creating a folder or link fails to give the wanted layout
        // where an old one remains. fs::remove takes away the link at path_ and not what it leads
        // to, and removing something absent, as in the first round, is no error.
        fs::remove_all(dots);
        fs::remove(path_);
        fs::create_directory(dots);
        for (const auto& [link, text] : c.links) fs::create_symlink(text, link);
        ino_t old_inode = 0;
        if (c.end_exists) {
            test::write_file(end, old_bytes);
            // Mode 0600 differs from what a common umask such as 022 leaves (0644), so the check
            // after the rewrite can tell a mode that was carried over from a default one.
            ASSERT_EQ(::chmod(end.c_str(), 0600), 0);
            struct stat info {};
            ASSERT_EQ(::stat(end.c_str(), &info), 0);
            // A rename puts another inode at the name, while writing into the old file would keep
            // this one. That is how the test tells the two ways apart.
            old_inode = info.st_ino;
        }
        // Listed after the links and the old file are made, so middle.cfg of the second case is
        // expected to remain.
        const auto dots_before = test::names_in(dots);

        auto rewritten = rewrite_settings_file(path_, systems);
        ASSERT_TRUE(rewritten.ok()) << c.name << ": " << describe(rewritten.error());

        for (const auto& [link, text] : c.links) {
            EXPECT_TRUE(fs::is_symlink(link)) << c.name << ": " << link;
            EXPECT_EQ(fs::read_symlink(link), text) << c.name;
        }
        EXPECT_EQ(test::read_file(end), write_settings(systems)) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(end.c_str(), &info), 0);
        if (c.end_exists) {
            // A new file renamed into place, as for a plain settings file.
            EXPECT_NE(info.st_ino, old_inode) << c.name;
            EXPECT_EQ(info.st_mode & 07777, 0600u) << c.name;
        }
        // Inserting the name changes nothing where the file existed. In the third case dots is
        // empty before, and the expected set becomes just sysdeck.cfg. A leftover temporary file
        // would make either set differ.
        std::set<std::string> dots_after = dots_before;
        dots_after.insert("sysdeck.cfg");
        EXPECT_EQ(test::names_in(dots), dots_after) << c.name;
        EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"})
            << c.name;
        // Loading through the same links closes the circle: the systems read back must equal those
        // saved.
        auto loaded = load_settings_file(path_);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << describe(loaded.error());
        EXPECT_EQ(loaded.value(), systems) << c.name;
        EXPECT_EQ(open_descriptor_count(), descriptors) << c.name;
    }
}

// A process that runs until the object goes.
class RunningProcess {
public:
    // The child blocks on a pipe whose writing end the parent keeps. If the pipe or the fork
    // fails, id_ stays or becomes -1, which the test checks for before using it.
    RunningProcess() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        id_ = ::fork();
        if (id_ == 0) {
            ::close(ends[1]);
            char byte;
            // read gives 0 only when no writing end is open any more. That is why the child first
            // closes its own copy; otherwise it would keep itself waiting for ever.
            while (::read(ends[0], &byte, 1) != 0) {
            }
            ::_exit(0);
        }
        ::close(ends[0]);
        release_ = ends[1];
    }
    // Closing the writing end must come first, as it is what ends the child; waiting before that
    // would never return. The wait then collects the child so that no zombie stays behind.
    ~RunningProcess() {
        ::close(release_);
        ::waitpid(id_, nullptr, 0);
    }
    pid_t id() const { return id_; }

private:
    pid_t id_ = -1;
    int release_ = -1;
};

// Gives the id of a process that has ended and been waited for. Without the wait the child would
// remain as a zombie, and its id would still belong to an existing process.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SettingsFile, RewriteRemovesTheTemporaryFilesOfEndedProcessesOnly) {
    RunningProcess running;
    ASSERT_GT(running.id(), 0);
    const std::string live = std::to_string(running.id());
    const std::string dead = std::to_string(ended_process());
    const std::string own = std::to_string(::getpid());
    const fs::path settings = root_ / "settings";
    test::write_file(path_, write_settings(SystemMap{}));
    // This set serves twice: its names are created below, and it is the whole listing expected
    // afterwards. The lookalikes each miss the pattern in one way: five characters at the end
    // instead of six, an extra suffix, a letter before the process id, another file's name, or no
    // temporary part at all.
    const std::set<std::string> kept{
        "systems.cfg",
        "systems.cfg.tmp-" + live + "-aB3dE9",  // another Sysdeck saving right now
        // Names that only look like ours are never touched.
        "systems.cfg.tmp-" + dead + "-aB3dE",
        "systems.cfg.tmp-" + dead + "-aB3dE9.keep",
        "systems.cfg.tmp-x" + dead + "-aB3dE9",
        "other.cfg.tmp-" + dead + "-aB3dE9",
        "systems.cfg.bak",
    };
    const std::set<std::string> stale{
        "systems.cfg.tmp-" + dead + "-Qw7rTy",
        "systems.cfg.tmp-" + own + "-Zx1cVb",  // this process's rewrites have all ended
    };
    // The settings file is skipped because it already holds valid bytes, which "stray" would
    // overwrite.
    for (const std::string& name : kept)
        if (name != "systems.cfg") test::write_file(settings / name, "stray");
    for (const std::string& name : stale) test::write_file(settings / name, "stray");

    ASSERT_TRUE(rewrite_settings_file(path_, two_systems()).ok());

    // Comparing the full listing checks three things together: the stale names are gone, the kept
    // ones are still there, and the rewrite left no temporary file of its own.
    EXPECT_EQ(test::names_in(settings), kept);
    EXPECT_EQ(test::read_file(path_), write_settings(two_systems()));
}

TEST_F(SettingsFile, CrashedRewritesLeaveAtMostOneTemporaryFile) {
    const std::string old_bytes = write_settings(SystemMap{});
    test::write_file(path_, old_bytes);
    const fs::path settings = root_ / "settings";
    // Three rounds show that leftovers do not pile up: the second rewrite removes the first
    // child's file before it crashes and leaves its own, and the third does the same to the
    // second's.
    for (int crash = 1; crash <= 3; ++crash) {
        const pid_t child = ::fork();
        if (child == 0) {
            // Never returns: the write ends the child half-way through the rewrite.
            (void)rewrite_settings_file(path_, two_systems(), {crash_after_writing, sync_fine});
            ::_exit(0);
        }
        int status = 0;
        // Waiting does more than fetch the status: it makes the child's id that of an ended
        // process, so the next rewrite may remove its file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Status 3 comes from the crashing step. A rewrite that returned would end the child with
        // 0, and the checks below would then prove nothing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "crash " << crash;
        // Each crash leaves its own file, and the one before it is gone.
        EXPECT_EQ(temporaries_in(settings, "systems.cfg").size(), 1u) << "crash " << crash;
        // The owner read from the name is the child that just crashed, so the one file found is
        // from this round and not an older one that was kept.
        EXPECT_EQ(temporary_owner(*temporaries_in(settings, "systems.cfg").begin(), "systems.cfg"),
                  child);
        EXPECT_EQ(test::read_file(path_), old_bytes) << "crash " << crash;
    }
    // A rewrite that completes also clears what the third crash left.
    ASSERT_TRUE(rewrite_settings_file(path_, two_systems()).ok());
    EXPECT_EQ(test::names_in(settings), std::set<std::string>{"systems.cfg"});
    EXPECT_EQ(test::read_file(path_), write_settings(two_systems()));
}

// Whether each descriptor the rewrite handed to its steps was close-on-exec.
std::vector<bool> seen_close_on_exec;
// Close-on-exec is a flag of the descriptor and not of the open file, hence F_GETFD and not
// F_GETFL.
bool close_on_exec(int fd) { return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }
// Notes the flag and then really writes, so the rewrite goes on to its later steps and their
// descriptors are noted as well.
int write_noting(int fd, std::string_view bytes) {
    seen_close_on_exec.push_back(close_on_exec(fd));
    return write_fine(fd, bytes);
}
int sync_noting(int fd) {
    seen_close_on_exec.push_back(close_on_exec(fd));
    return sync_fine(fd);
}

TEST_F(SettingsFile, RewriteOpensEveryDescriptorCloseOnExec) {
    // The list is shared by the whole test program, so entries from an earlier run of these steps
    // would spoil the count of three.
    seen_close_on_exec.clear();
    const std::size_t descriptors = open_descriptor_count();
    ASSERT_TRUE(rewrite_settings_file(path_, two_systems(), {write_noting, sync_noting}).ok());
    // The temporary file written and flushed, then the folder flushed.
    EXPECT_EQ(seen_close_on_exec, std::vector<bool>(3, true));
    EXPECT_EQ(open_descriptor_count(), descriptors);
}

TEST(TemporaryOwner, KnowsOnlyTheNamesOfItsOwnTemporaryFiles) {
    struct Case {
        std::string entry;
        std::optional<pid_t> owner;
    };
    // A name counts only as the file's name, ".tmp-", a positive decimal process id, "-" and
    // exactly six letters or digits. So "tmp-1-000000" belongs to process 1, while "Xa3bQ",
    // "Xa3bQ9~" and "Xa.bQ9" fail on the ending. The name must also match from its first
    // character, which rules out "my-systems.cfg".
    const std::vector<Case> cases{
        {"systems.cfg.tmp-4711-Xa3bQ9", 4711},
        {"systems.cfg.tmp-1-000000", 1},
        {"systems.cfg.tmp-0-Xa3bQ9", std::nullopt},  // no process has id 0
        {"systems.cfg.tmp--Xa3bQ9", std::nullopt},
        {"systems.cfg.tmp--5-Xa3bQ9", std::nullopt},  // a process id carries no sign
        {"systems.cfg.tmp-+5-Xa3bQ9", std::nullopt},
        {"systems.cfg.tmp-47a1-Xa3bQ9", std::nullopt},
        {"systems.cfg.tmp-99999999999-Xa3bQ9", std::nullopt},  // beyond any process id
        {"systems.cfg.tmp-4711-Xa3bQ", std::nullopt},
        {"systems.cfg.tmp-4711-Xa3bQ9~", std::nullopt},
        {"systems.cfg.tmp-4711-Xa.bQ9", std::nullopt},
        {"systems.cfg.tmp-4711", std::nullopt},
        {"systems.cfg", std::nullopt},
        {"other.cfg.tmp-4711-Xa3bQ9", std::nullopt},
        {"my-systems.cfg.tmp-4711-Xa3bQ9", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(temporary_owner(c.entry, "systems.cfg"), c.owner) << c.entry;
    // The names this process makes are its own, and differ from each other.
    const std::string made = temporary_name("systems.cfg");
    // Ties the two functions together: what temporary_name makes, temporary_owner must recognise.
    // If their patterns drifted apart, files left by a crash would no longer be matched to their
    // process.
    EXPECT_EQ(temporary_owner(made, "systems.cfg"), ::getpid()) << made;
    EXPECT_EQ(made.rfind("systems.cfg.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << made;
    EXPECT_NE(temporary_name("systems.cfg"), made);
}

// Loads `path` in a child process that runs as an unprivileged user (permissions do not
// bind the superuser) in the working folder `folder`, and gives back the reason, or
// "loaded".
std::string load_as_unprivileged_user(const std::string& folder, const std::string& path) {
    return test::run_as_unprivileged_user([&]() -> std::string {
        // Changing folder inside the child lets a relative settings path be resolved there while
        // the test's own working folder stays as it is. A failure here gives a text of its own, so
        // it cannot pass for a load's reason.
        if (::chdir(folder.c_str()) != 0) return "cannot enter " + folder;
        auto loaded = load_settings_file(path);
        return loaded.ok() ? "loaded" : describe(loaded.error());
    });
}

TEST_F(SettingsFile, FolderThatMayNotBeWrittenFailsTheLoadNamingItAndTheWorkingFolder) {
    test::write_file(path_, write_settings(two_systems()));
    // The modes leave one obstacle only: other users may enter root_ (0755), enter and list
    // settings but not create anything in it (0555), and read the file (0644). The load must
    // therefore fail because of the folder, although the file itself is readable.
    ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((root_ / "settings").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);

    const std::string reason = load_as_unprivileged_user(root_.string(), "settings/systems.cfg");

    // Write permission comes back before the checks, because a folder with mode 0555 keeps its
    // owner, unless that is the superuser, from deleting what is in it.
    ASSERT_EQ(::chmod((root_ / "settings").c_str(), 0755), 0);
    // The message holds the working folder as the system reports it, with links resolved. The
    // temporary path may itself go through a link, so the expected text is built from its
    // canonical form.
    const std::string root = fs::canonical(root_).string();
    EXPECT_EQ(reason, root + "/settings/systems.cfg: cannot load the settings: the folder \"" +
                          root +
                          "/settings\" may not be written, so Sysdeck could not keep your "
                          "changes; the settings file is unchanged: Permission denied");
    EXPECT_EQ(test::read_file(path_), write_settings(two_systems()));
}

}  // namespace
}  // namespace sysdeck

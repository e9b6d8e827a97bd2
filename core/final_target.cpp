#include "core/final_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sysdeck {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The text of the link at `path`; `expected` is the size its lstat gave.
Result<std::string, int> link_text(const std::string& path, std::size_t expected) {
    std::string text(expected + 1, '\0');
    while (true) {
        const ssize_t got = ::readlink(path.c_str(), text.data(), text.size());
        if (got < 0) return errno;
        // A text that fills the buffer may have been cut: the link changed meanwhile.
        if (static_cast<std::size_t>(got) < text.size()) {
            text.resize(static_cast<std::size_t>(got));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// Where the link at `link` leads when its text is `text`.
std::string resolved(const std::string& link, const std::string& text) {
    if (!text.empty() && text.front() == '/') return text;
    const std::size_t slash = link.rfind('/');
    if (slash == std::string::npos) return text;
    return link.substr(0, slash + 1) + text;
}

}  // namespace

Result<FinalTarget, int> final_target(const std::string& path) {
    FinalTarget target{path, false, false};
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.path.c_str(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR) return target;
            return error;
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (links == kMostLinks) return ELOOP;
        auto text = link_text(target.path, static_cast<std::size_t>(info.st_size));
        if (!text) return text.error();
        target.path = resolved(target.path, text.value());
        target.linked = true;
    }
}

}  // namespace sysdeck

// Folder listings on listing threads of their own, so that the thread that asks never
// waits on a disk that may not answer (a network share whose server has gone, say).
//
// Each request is one showing, numbered by the asker; the latest request is the current
// showing, and every earlier one is stale. The asker waits for a listing up to a bound of
// its choosing; a listing that ends later is told through `Finished`, on the listing
// thread, and its names are taken only while that showing is still current. A folder has
// at most one listing thread: a request for a folder whose listing still runs (one that
// never answers, say) waits for that same listing instead of starting another. The names
// are always obtained whole before anyone sees any.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/common/result.h"
#include "core/files/file_list.h"

namespace sysdeck {

using Listing = Result<NameList, ListingFailure>;

class FolderReader {
public:
    // Lists `folder` keeping the names that match `extensions` (list_matching_entries).
    using Lister = std::function<Listing(const std::string& folder, const std::string& extensions)>;
    // Called on a listing thread when the listing of the current showing `showing` ends
    // after its asker stopped waiting. It must not call back into the reader.
    using Finished = std::function<void(std::uint64_t showing)>;

    FolderReader(Lister lister, Finished finished);
    // Listings still running go on, and their ends are told to nobody.
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Makes `showing` the current showing and lists `folder` for it, or joins the listing
    // of `folder` that still runs. False when no listing thread could be started: then
    // nothing is current.
    [[nodiscard]] bool start(std::uint64_t showing, const std::string& folder,
                             const std::string& extensions);
    // Waits up to `bound` for the listing of `showing` and gives it, or nothing when it has
    // not ended by then (Finished tells when it does) or `showing` is not current.
    std::optional<Listing> wait(std::uint64_t showing, std::chrono::milliseconds bound);
    // The listing of `showing` once it has ended, while `showing` is still current; once.
    std::optional<Listing> take(std::uint64_t showing);
    // No showing is current any more: listings that end are dropped.
    void forget();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace sysdeck

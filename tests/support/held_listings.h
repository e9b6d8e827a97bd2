// Folder listings that a test holds and lets go: a lister for sysdeck::FolderReader whose
// listings of the folders held wait until the test releases them, and then list the
// folder for real (or fail as the test said). It counts the listings begun and ended per
// folder, so that a test knows what the listing threads are doing without sleeping.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/files/file_list.h"
#include "core/files/folder_reader.h"

namespace sysdeck::test {

class HeldListings {
public:
    HeldListings();
    // Releases every listing still held, so that no thread waits for good.
    ~HeldListings();
    HeldListings(const HeldListings&) = delete;
    HeldListings& operator=(const HeldListings&) = delete;

    // The listings of `folder` wait from now on until release(folder).
    void hold(const std::string& folder);
    void release(const std::string& folder);
    // The listings of `folder` end with `failure` instead of the folder's names.
    void fail(const std::string& folder, ListingFailure failure);

    // How many listings of `folder` have begun, and how many have ended.
    int begun(const std::string& folder) const;
    int ended(const std::string& folder) const;
    // The most listings of `folder` that ever ran at the same time.
    int most_at_once(const std::string& folder) const;
    // Waits (with a generous bound) until `count` listings of `folder` have begun or ended.
    bool wait_begun(const std::string& folder, int count) const;
    bool wait_ended(const std::string& folder, int count) const;

    // The lister to hand to a reader or the window; it may outlive this object.
    FolderReader::Lister lister() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace sysdeck::test

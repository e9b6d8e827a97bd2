/*
 * Gives a folder reader a listing function that a test can stall, make fail and count. The
 * function shares one State with the object, and one mutex guards its holds, failures and counts.
 * A listing counts itself as begun, waits while its folder is held, picks up its failure, lists,
 * then counts itself as ended. A hold must be set before the listing passes its wait; later it
 * stops only the next one.
 */
#include "held_listings.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "waiting.h"

namespace sysdeck::test {

struct HeldListings::State {
    mutable std::mutex lock;
    std::condition_variable released;
    std::set<std::string> held;
    std::map<std::string, ListingFailure> failing;
    std::map<std::string, int> begun;
    std::map<std::string, int> ended;
    std::map<std::string, int> running;
    std::map<std::string, int> most;

    int count(const std::map<std::string, int>& counts, const std::string& folder) const {
        // Uses find rather than operator[], so that asking about a folder never listed gives 0 and
        // adds no entry.
        std::lock_guard<std::mutex> hold(lock);
        const auto found = counts.find(folder);
        return found == counts.end() ? 0 : found->second;
    }
};

HeldListings::HeldListings() : state_(std::make_shared<State>()) {}

// A lister that outlives the object keeps the state: its later listings find nothing held, but
// failures set still apply.
HeldListings::~HeldListings() {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->held.clear();
    state_->released.notify_all();
}

void HeldListings::hold(const std::string& folder) {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->held.insert(folder);
}

void HeldListings::release(const std::string& folder) {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->held.erase(folder);
    state_->released.notify_all();
}

void HeldListings::fail(const std::string& folder, ListingFailure failure) {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->failing.insert_or_assign(folder, std::move(failure));
}

int HeldListings::most_at_once(const std::string& folder) const {
    return state_->count(state_->most, folder);
}

int HeldListings::begun(const std::string& folder) const {
    return state_->count(state_->begun, folder);
}

int HeldListings::ended(const std::string& folder) const {
    return state_->count(state_->ended, folder);
}

bool HeldListings::wait_begun(const std::string& folder, int count) const {
    return wait_until([&] { return begun(folder) >= count; });
}

bool HeldListings::wait_ended(const std::string& folder, int count) const {
    return wait_until([&] { return ended(folder) >= count; });
}

FolderReader::Lister HeldListings::lister() const {
    return [state = state_](const std::string& folder, const std::string& extensions) -> Listing {
        std::optional<ListingFailure> failure;
        {
            std::unique_lock<std::mutex> hold(state->lock);
            ++state->begun[folder];
            // Counted before the wait, so stalled listings overlap: two held together make the
            // most 2.
            int& running = ++state->running[folder];
            if (running > state->most[folder]) state->most[folder] = running;
            // A release wakes the waiting listings of every folder; those whose own folder is
            // still held sleep again.
            state->released.wait(hold, [&] { return state->held.count(folder) == 0; });
            if (const auto found = state->failing.find(folder); found != state->failing.end())
                failure = found->second;
        }
        // Runs without the lock, so a slow folder blocks neither other listings nor the test's
        // counts.
        Listing listing = failure ? Listing(*failure) : list_matching_entries(folder, extensions);
        std::lock_guard<std::mutex> hold(state->lock);
        ++state->ended[folder];
        --state->running[folder];
        return listing;
    };
}

}  // namespace sysdeck::test

// The listing threads of FolderReader. One lock guards everything the threads and the
// asker share: the running listings by folder, the current showing, and whether anyone
// still hears of listings that end.
#include "core/files/folder_reader.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace sysdeck {

namespace {

// One listing of one folder, from its start until the asker takes it or it is dropped.
struct Job {
    std::string folder;
    std::string extensions;  // what the current showing keeps, for a request that joined
    std::uint64_t showing = 0;
    bool awaited_by_message = false;  // its asker stopped waiting: tell it through Finished
    std::optional<Listing> listing;   // set when the listing has ended
};

}  // namespace

struct FolderReader::Shared {
    Lister lister;
    Finished finished;  // empty once the reader has gone
    std::mutex lock;
    std::condition_variable ended;
    std::map<std::string, std::shared_ptr<Job>> running;
    std::uint64_t current = 0;
    std::shared_ptr<Job> current_job;

    // The body of a listing thread.
    static void run(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Job>& job);
};

void FolderReader::Shared::run(const std::shared_ptr<Shared>& shared,
                               const std::shared_ptr<Job>& job) {
    std::unique_lock<std::mutex> hold(shared->lock);
    for (;;) {
        const std::string extensions = job->extensions;
        hold.unlock();
        Listing listing = shared->lister(job->folder, extensions);
        hold.lock();
        // A request that joined with other extensions wants the folder kept another way;
        // the folder answered, so the same thread lists it once more.
        if (job->extensions == extensions) {
            job->listing = std::move(listing);
            break;
        }
    }
    shared->running.erase(job->folder);
    const bool current = shared->current_job == job;
    if (!current) return;  // stale: the names go with this thread
    shared->ended.notify_all();
    // Told under the lock, so that a reader going away waits for it to be done.
    if (job->awaited_by_message && shared->finished) shared->finished(job->showing);
}

FolderReader::FolderReader(Lister lister, Finished finished) : shared_(std::make_shared<Shared>()) {
    shared_->lister = std::move(lister);
    shared_->finished = std::move(finished);
}

FolderReader::~FolderReader() {
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->finished = nullptr;
    shared_->current_job = nullptr;
}

bool FolderReader::start(std::uint64_t showing, const std::string& folder,
                         const std::string& extensions) {
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->current = showing;
    shared_->current_job = nullptr;
    std::shared_ptr<Job>& job = shared_->running[folder];
    const bool joined = job != nullptr;
    if (!joined) {
        job = std::make_shared<Job>();
        job->folder = folder;
    }
    job->extensions = extensions;
    job->showing = showing;
    job->awaited_by_message = false;
    if (!joined) {
        try {
            std::thread(&Shared::run, shared_, job).detach();
        } catch (const std::system_error&) {
            shared_->running.erase(folder);
            return false;
        }
    }
    shared_->current_job = job;
    return true;
}

std::optional<Listing> FolderReader::wait(std::uint64_t showing, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> hold(shared_->lock);
    const auto is_over = [&] {
        return shared_->current != showing || shared_->current_job == nullptr ||
               shared_->current_job->listing.has_value();
    };
    if (!shared_->ended.wait_for(hold, bound, is_over)) {
        shared_->current_job->awaited_by_message = true;
        return std::nullopt;
    }
    hold.unlock();
    return take(showing);
}

std::optional<Listing> FolderReader::take(std::uint64_t showing) {
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (shared_->current != showing || shared_->current_job == nullptr ||
        !shared_->current_job->listing)
        return std::nullopt;
    std::optional<Listing> listing = std::move(shared_->current_job->listing);
    shared_->current_job = nullptr;
    return listing;
}

void FolderReader::forget() {
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->current_job = nullptr;
}

}  // namespace sysdeck

// Listings on listing threads: waited for up to a bound, told later when they end past
// it, dropped once stale, and one listing at a time per folder.
#include "core/files/folder_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/held_listings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/waiting.h"

namespace sysdeck {
namespace {

using test::HeldListings;
using test::TempFolder;
using test::wait_until;
using test::write_file;

// With this bound a wait gives up at once, so a test that expects nothing must first hold the
// listing.
constexpr std::chrono::milliseconds kNoWait{0};
// Longer than any listing of a small local folder takes, however loaded the machine.
constexpr std::chrono::milliseconds kLongWait{30000};

// Runs a reader over two small real folders through a lister whose calls a test can hold, release,
// fail and count. Holding a folder puts its listing past the bound without relying on timing, and
// the reader's callback records the showings it tells.
class FolderReaderTest : public testing::Test {
protected:
    FolderReaderTest() {
        for (const char* name : {"a.rom", "b.zip", "c.txt"}) write_file(roms_folder / name, "");
        for (const char* name : {"one.txt", "two.txt"}) write_file(texts_folder / name, "");
    }

    // Gives a copy made under the lock, so that a test can compare it while the callback may still
    // add to the vector.
    std::vector<std::uint64_t> told() {
        std::lock_guard<std::mutex> hold(told_lock);
        return told_showings;
    }
    bool wait_told(std::size_t count) {
        return wait_until([&] { return told().size() >= count; });
    }
    // A listing that is absent or failed becomes one marker text, so a comparison fails readably
    // instead of reading names that are not there.
    static std::vector<std::string> names(const std::optional<Listing>& listing) {
        if (!listing || !listing->ok()) return {"(no names)"};
        return listing->value().strings();
    }
    // Names come in the directory's order, which is not fixed, so tests compare them sorted.
    static std::vector<std::string> sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of these members matters: the paths are taken from the folders, and the reader
    // comes last so that it is destroyed first, while the lock, the vector and the lister it uses
    // still exist.
    TempFolder roms_folder, texts_folder;
    std::string roms = roms_folder.path(), texts = texts_folder.path();
    HeldListings held;
    std::mutex told_lock;
    std::vector<std::uint64_t> told_showings;
    // The callback can run on a listing thread while the test reads the vector, hence the lock.
    FolderReader reader{held.lister(), [this](std::uint64_t showing) {
                            std::lock_guard<std::mutex> hold(told_lock);
                            told_showings.push_back(showing);
                        }};
};

TEST_F(FolderReaderTest, AListingWithinTheBoundIsGivenAndNotToldLater) {
    ASSERT_TRUE(reader.start(1, roms, ".rom,.zip"));
    EXPECT_EQ(sorted(names(reader.wait(1, kLongWait))),
              (std::vector<std::string>{"a.rom", "b.zip"}));
    EXPECT_FALSE(reader.take(1));  // given once
    ASSERT_TRUE(held.wait_ended(roms, 1));
    EXPECT_TRUE(told().empty());
}

TEST_F(FolderReaderTest, AListingPastTheBoundIsToldAndTakenOnce) {
    held.hold(roms);
    ASSERT_TRUE(reader.start(7, roms, ""));
    // The listing is still held here, so the empty result is certain, and this expired wait is
    // what makes the later end be told.
    EXPECT_FALSE(reader.wait(7, kNoWait));
    EXPECT_FALSE(reader.take(7));  // not ended yet
    held.release(roms);
    ASSERT_TRUE(wait_told(1));
    EXPECT_EQ(told(), std::vector<std::uint64_t>{7});
    EXPECT_EQ(sorted(names(reader.take(7))), (std::vector<std::string>{"a.rom", "b.zip", "c.txt"}));
    EXPECT_FALSE(reader.take(7));
}

TEST_F(FolderReaderTest, StaleListingsAreDroppedWhateverEndsThem) {
    struct Case {
        const char* what;
        bool forget;  // else a later showing of another folder
    } cases[] = {{"a later showing", false}, {"forgotten", true}};
    std::uint64_t showing = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds list the same folder and the count runs on, so each round waits for one more
        // ending than it found.
        const int before = held.ended(roms);
        held.hold(roms);
        // The first round uses showings 1 and 2; the second uses only 3, so there the two takes at
        // the end ask for the same showing.
        const std::uint64_t slow = ++showing;
        ASSERT_TRUE(reader.start(slow, roms, ""));
        EXPECT_FALSE(reader.wait(slow, kNoWait));
        if (c.forget) {
            reader.forget();
        } else {
            ASSERT_TRUE(reader.start(++showing, texts, ""));
            EXPECT_EQ(sorted(names(reader.wait(showing, kLongWait))),
                      (std::vector<std::string>{"one.txt", "two.txt"}));
        }
        held.release(roms);
        // The stale listing must really have ended before the takes, or they would come back empty
        // merely because it was still running.
        ASSERT_TRUE(held.wait_ended(roms, before + 1));
        EXPECT_FALSE(reader.take(slow));
        EXPECT_FALSE(reader.take(showing));
    }
    EXPECT_TRUE(told().empty());
}

TEST_F(FolderReaderTest, AFolderStillListingIsJoinedNotListedAgain) {
    held.hold(roms);
    ASSERT_TRUE(reader.start(1, roms, ""));
    EXPECT_FALSE(reader.wait(1, kNoWait));
    // Makes sure the lister is already inside this folder before the reader moves on, so showing 3
    // meets a listing under way.
    ASSERT_TRUE(held.wait_begun(roms, 1));
    ASSERT_TRUE(reader.start(2, texts, ""));
    EXPECT_TRUE(reader.wait(2, kLongWait));
    ASSERT_TRUE(reader.start(3, roms, ""));  // the same folder again, still not answering
    EXPECT_FALSE(reader.wait(3, kNoWait));
    EXPECT_EQ(held.begun(roms), 1);

    held.release(roms);
    ASSERT_TRUE(wait_told(1));
    // The one listing was begun for showing 1 but is told as 3, the showing that joined it last; 1
    // is never told.
    EXPECT_EQ(told(), std::vector<std::uint64_t>{3});
    EXPECT_EQ(sorted(names(reader.take(3))), (std::vector<std::string>{"a.rom", "b.zip", "c.txt"}));
    EXPECT_EQ(held.begun(roms), 1);
    EXPECT_EQ(held.most_at_once(roms), 1);
}

TEST_F(FolderReaderTest, JoinedWithOtherExtensionsTheSameThreadListsAgain) {
    held.hold(roms);
    ASSERT_TRUE(reader.start(1, roms, ".rom"));
    // The ".rom" listing must have begun before ".zip" is asked for, otherwise the count of two
    // below would not be certain.
    ASSERT_TRUE(held.wait_begun(roms, 1));
    ASSERT_TRUE(reader.start(2, roms, ".zip"));
    held.release(roms);
    EXPECT_EQ(names(reader.wait(2, kLongWait)), std::vector<std::string>{"b.zip"});
    // Names filtered for ".rom" cannot answer ".zip", so the lister is called a second time, but
    // only after the first call has ended: two begun, never two at once.
    EXPECT_EQ(held.begun(roms), 2);
    EXPECT_EQ(held.most_at_once(roms), 1);
}

TEST_F(FolderReaderTest, AFailureComesLikeNames) {
    held.hold(roms);
    held.fail(roms, ListingFailure{ListingFailureKind::missing, roms, "gone"});
    ASSERT_TRUE(reader.start(1, roms, ""));
    EXPECT_FALSE(reader.wait(1, kNoWait));
    held.release(roms);
    ASSERT_TRUE(wait_told(1));
    // The failure is taken from the same optional as names would be, so the test checks that
    // something came before it looks at which of the two it is.
    const std::optional<Listing> listing = reader.take(1);
    ASSERT_TRUE(listing);
    ASSERT_FALSE(listing->ok());
    EXPECT_EQ(listing->error().kind, ListingFailureKind::missing);
    EXPECT_EQ(listing->error().folder, roms);
}

}  // namespace
}  // namespace sysdeck

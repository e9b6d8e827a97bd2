// What a row of a long list costs: adding 20,000 rows with names of 30 bytes to a shown
// list, letting the view lay them out and scrolling to the last one takes one allocation
// per row (the row's item, which holds its text) and not many more in all, however many
// rows the view does not show. Every allocation of the process is counted, the toolkit's
// included; this program has a test of its own for that.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ListView.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"
#include "test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define SYSDECK_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SYSDECK_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef SYSDECK_COUNTS_ALLOCATIONS
#define SYSDECK_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<unsigned long> gAllocations{0};

}  // namespace

#if SYSDECK_COUNTS_ALLOCATIONS
// Every malloc of the process, also those of the toolkit and of operator new, counted on
// the way to the C library's own.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace {

using sysdeck::test::RecordingWindow;

constexpr int kRows = 20000;

// A shown list of its own, and the allocations that filling it with `fill` (20,000 rows),
// letting the view lay them out and scrolling to the last row take.
class RowCost : public testing::Test {
protected:
    void SetUp() override {
#if !SYSDECK_COUNTS_ALLOCATIONS
        GTEST_SKIP() << "the sanitizer's allocator counts for itself";
#endif
        window = new RecordingWindow(BRect(100, 100, 399, 399));
        list = new BListView(BRect(0, 0, 299, 299), "long");
        window->AddChild(list);
        ASSERT_TRUE(window->ShowAndActivate());
    }
    void TearDown() override {
        if (list != nullptr) list->MakeEmpty();
        if (window != nullptr) window->Quit();
    }
    unsigned long AllocationsFilling(const std::function<void()>& fill) {
        const unsigned long before = gAllocations.load();
        fill();
        EXPECT_TRUE(window->Settle());
        QTest::keyClick(platform::test::FocusWidgetOf(list), Qt::Key_End);
        EXPECT_TRUE(window->Settle());
        const unsigned long made = gAllocations.load() - before;
        EXPECT_TRUE(platform::test::ViewportOf(list)->rect().contains(
            platform::test::RowRect(list, kRows - 1)));
        return made;
    }

    RecordingWindow* window = nullptr;
    BListView* list = nullptr;
};

TEST_F(RowCost, OneAllocationPerRowWhateverTheViewDoesNotShow) {
    std::vector<BListItem*> items;
    items.reserve(kRows);
    char name[64];
    const unsigned long made = AllocationsFilling([&] {
        for (int i = 0; i < kRows; ++i) {
            const int length = std::snprintf(name, sizeof name, "System %05d of the long lists", i);
            items.push_back(
                new BStringItem(std::string_view(name, static_cast<std::size_t>(length))));
            list->AddItem(items.back());
        }
    });
    EXPECT_GE(made, static_cast<unsigned long>(kRows));
    // The rows' items, and some 2,000 whatever the count of rows (the toolkit's handling of
    // the key and of painting the rows shown, the list's and the view's growing tables).
    // Two allocations a row would be 40,000.
    EXPECT_LE(made, static_cast<unsigned long>(kRows + kRows / 4));
    list->MakeEmpty();
    for (BListItem* item : items) delete item;
}

// Rows of text cost their bytes and a few words each, in blocks: they take no allocation
// of their own, and asking for one row's item makes that one item alone.
TEST_F(RowCost, RowsOfTextAllocateNothingOfTheirOwn) {
    std::vector<std::string> texts;
    for (int i = 0; i < kRows; ++i)
        texts.push_back("System " + std::to_string(100000 + i) + " of the long lists");
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    // The toolkit's own, as above, a few blocks of text and the table of rows growing as a
    // vector does: a tenth of one a row at most, in one call and one by one alike.
    EXPECT_LE(AllocationsFilling([&] { list->AddTexts(views); }),
              static_cast<unsigned long>(kRows / 10));
    list->MakeEmpty();
    EXPECT_LE(AllocationsFilling([&] {
                  for (std::string_view text : views) list->AddText(text);
              }),
              static_cast<unsigned long>(kRows / 10));

    const unsigned long before = gAllocations.load();
    auto* item = dynamic_cast<BStringItem*>(list->ItemAt(kRows / 2));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Bytes(), texts[kRows / 2]);
    EXPECT_EQ(list->ItemAt(kRows / 2), item);  // made once
    EXPECT_EQ(gAllocations.load() - before, 1u);
}

}  // namespace

// Message fields: what FindInt32 answers for present, missing and short fields.
#include "platform/Message.h"

#include <gtest/gtest.h>

namespace {

TEST(Message, FindInt32AnswersByNameAndIndex) {
    BMessage message(1009);
    ASSERT_EQ(message.AddInt32("index", 4), B_OK);
    ASSERT_EQ(message.AddInt32("index", -1), B_OK);
    ASSERT_EQ(message.AddInt32("other", 7), B_OK);
    struct Case {
        const char* name;
        int32 index;
        status_t status;
        int32 value;  // what the output holds afterwards; 99 when untouched
    } cases[] = {
        {"index", 0, B_OK, 4},
        {"index", 1, B_OK, -1},
        {"other", 0, B_OK, 7},
        {"index", 2, B_BAD_INDEX, 99},
        {"index", -1, B_BAD_INDEX, 99},
        {"missing", 0, B_NAME_NOT_FOUND, 99},
        {"Index", 0, B_NAME_NOT_FOUND, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "[" << c.index << "]");
        int32 value = 99;
        EXPECT_EQ(message.FindInt32(c.name, c.index, &value), c.status);
        EXPECT_EQ(value, c.value);
    }
    int32 first = 0;
    EXPECT_EQ(message.FindInt32("index", &first), B_OK);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(message.what, 1009u);

    BMessage copy(message);
    message.MakeEmpty();
    EXPECT_TRUE(message.IsEmpty());
    EXPECT_EQ(message.what, 1009u);
    EXPECT_TRUE(copy.HasInt32("index", 1));
}

}  // namespace

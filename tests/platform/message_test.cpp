// Message fields: what FindInt32 and FindString answer for present, missing and short
// fields.
#include "platform/Message.h"

#include <gtest/gtest.h>

#include <string>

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

// Texts are bytes, the first one of a name is found, and a copy keeps them.
TEST(Message, FindStringGivesTheFirstTextByNameAsBytes) {
    BMessage message(77);
    const std::string bytes("a\0b \xff\n", 6);
    ASSERT_EQ(message.AddString("text", bytes), B_OK);
    ASSERT_EQ(message.AddString("text", "second"), B_OK);
    ASSERT_EQ(message.AddInt32("text", 5), B_OK);  // an int32 of the same name is apart
    std::string found = "untouched";
    EXPECT_EQ(message.FindString("missing", &found), B_NAME_NOT_FOUND);
    EXPECT_EQ(found, "untouched");
    EXPECT_EQ(message.FindString("text", &found), B_OK);
    EXPECT_EQ(found, bytes);

    BMessage copy(message);
    message.MakeEmpty();
    EXPECT_TRUE(message.IsEmpty());
    EXPECT_EQ(message.FindString("text", &found), B_NAME_NOT_FOUND);
    ASSERT_EQ(copy.FindString("text", &found), B_OK);
    EXPECT_EQ(found, bytes);
    EXPECT_FALSE(copy.IsEmpty());
}

}  // namespace

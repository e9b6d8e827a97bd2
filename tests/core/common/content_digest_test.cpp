// SHA-256 of whole messages and of messages in pieces, against the standard's own
// examples, and the processor's compression against the plain one.
#include "core/common/content_digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/common/sha256_blocks.h"

namespace sysdeck {
namespace {

// Writes two lowercase digits for each byte, high half first: 0xba gives digits[11] and
// digits[10], "ba".
std::string hex(const ContentDigest::Value& value) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : value) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

TEST(ContentDigest, GivesTheStandardSha256InAnyPieces) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    // The 56-byte message leaves no room in its 64-byte block for the padding byte and the 8-byte
    // length, so padding spills into a second block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        ContentDigest whole;
        whole.update(c.bytes);
        EXPECT_EQ(hex(whole.value()), c.digest) << c.bytes.size() << " bytes";
        // Pieces of every size up to 70 bytes, across the blocks' edges.
        ContentDigest pieces;
        // The step adds the old size before choosing the next, so pieces start at 0, 1, 3, 6 and
        // so on; after 70 the size returns to 1. substr shortens the last piece, and the empty
        // message gets no update at all.
        for (std::size_t at = 0, size = 1; at < c.bytes.size(); at += size, size = size % 70 + 1)
            pieces.update(std::string_view(c.bytes).substr(at, size));
        EXPECT_EQ(hex(pieces.value()), c.digest) << c.bytes.size() << " bytes in pieces";
    }
}

TEST(Sha256Blocks, TheProcessorsCompressionIsThePlainOne) {
    // The fixed seed gives the same bytes on every run, so a mismatch can be repeated.
    std::mt19937 random(25);
    std::vector<std::uint8_t> data(64 * 200);
    for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random());
    for (const std::size_t blocks :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{200}}) {
        // Any starting state will do, since the two results are compared with each other and not
        // with a known digest. Both must start equal, as each call changes its state in place.
        sha256::State a = {1, 2, 3, 4, 5, 6, 7, 8};
        sha256::State b = a;
        sha256::compress_blocks(a, data.data(), blocks);
        sha256::compress_blocks_portably(b, data.data(), blocks);
        EXPECT_EQ(a, b) << blocks << " blocks";
    }
    // Only a note in the output: without the instructions the comparison above still passes but
    // shows nothing about them.
    if (!sha256::uses_processor_instructions())
        std::printf("this processor has no SHA instructions: both ways are the plain one\n");
}

}  // namespace
}  // namespace sysdeck

// The extension filter of a file list: the File Extensions text cut at every "," and a
// name's tail (its last four bytes, or the whole name when shorter) compared byte for
// byte with each piece. So a four-byte piece such as ".rom" matches names ending in it,
// a shorter piece only the name that is exactly the piece, and a longer or empty piece
// no name at all.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/files/file_list.h"

namespace sysdeck {

namespace {
constexpr std::size_t kTailLength = 4;
}

std::vector<std::string_view> extension_pieces(std::string_view extensions) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = extensions.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.push_back(extensions.substr(start));
            return pieces;
        }
        pieces.push_back(extensions.substr(start, comma - start));
        start = comma + 1;
    }
}

bool matches_extension(std::string_view name, const std::vector<std::string_view>& pieces) {
    std::string_view tail =
        name.size() > kTailLength ? name.substr(name.size() - kTailLength) : name;
    for (std::string_view piece : pieces)
        if (piece == tail) return true;
    return false;
}

}  // namespace sysdeck

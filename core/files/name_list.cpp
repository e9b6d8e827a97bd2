#include "core/files/name_list.h"

#include <algorithm>
#include <cstring>

namespace sysdeck {

void NameList::add(std::string_view name) {
    if (name.size() > room_) {
        // A name longer than a block gets a block of its own size.
        const std::size_t size = std::max(kBlock, name.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        free_ = blocks_.back().get();
        room_ = size;
    }
    if (!name.empty()) std::memcpy(free_, name.data(), name.size());
    views_.emplace_back(free_, name.size());
    free_ += name.size();
    room_ -= name.size();
}

std::vector<std::string> NameList::strings() const {
    return std::vector<std::string>(views_.begin(), views_.end());
}

}  // namespace sysdeck

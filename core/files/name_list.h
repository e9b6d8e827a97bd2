// The names of a folder, in the order they were added, kept compactly: their bytes one
// after another in large blocks and a view of each. A million names cost a few hundred
// allocations to make and to free, not a million, so a listing is quick to build on its
// thread and quick to let go of on the window's.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sysdeck {

class NameList {
public:
    NameList() = default;
    NameList(NameList&&) noexcept = default;
    NameList& operator=(NameList&&) noexcept = default;
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;

    // Appends a copy of `name`'s bytes.
    void add(std::string_view name);

    std::size_t size() const { return views_.size(); }
    bool empty() const { return views_.empty(); }
    std::string_view operator[](std::size_t index) const { return views_[index]; }
    // Every name, in order; valid while the list lives and is not added to.
    const std::vector<std::string_view>& views() const { return views_; }
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

    // Copies of the names, for whoever needs strings of their own.
    std::vector<std::string> strings() const;

private:
    static constexpr std::size_t kBlock = 256 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // where the next name's bytes go in the last block
    std::size_t room_ = 0;  // bytes left there
    std::vector<std::string_view> views_;
};

}  // namespace sysdeck

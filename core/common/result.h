// A value or the failure that stopped it from being made. Core functions return these
// instead of throwing, so every caller sees the failure's kind and where it happened.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace sysdeck {

// The value of a Result that carries nothing but success.
struct Done {
    friend bool operator==(Done, Done) = default;
};

// [[nodiscard]]: a failure cannot be dropped by accident; one that is dropped on purpose
// is cast to void where it is, with the reason beside it.
template <typename T, typename E>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    const E& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }

private:
    std::variant<T, E> state_;
};

}  // namespace sysdeck

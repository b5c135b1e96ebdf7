#pragma once

#include <QtGlobal>

#include <utility>
#include <variant>

namespace guscino::files {

// Why something asked for is not there, on its way into a Result.
template <typename Reason> struct Failure {
    Reason reason;
};
template <typename Reason> Failure(Reason) -> Failure<Reason>;

// The one shape of what can fail: the value asked for, or the typed reason it is not
// there, in the manner of std::expected (which C++20 lacks). A value and a Failure both
// convert to it, so a function returns either as it stands. Taking the value of a failure,
// or the reason of a success, is a programming error (an assertion).
template <typename T, typename Reason> class [[nodiscard]] Result {
public:
    Result(T value)
        : m_held(std::in_place_index<0>, std::move(value))
    { }
    Result(Failure<Reason> failure)
        : m_held(std::in_place_index<1>, std::move(failure.reason))
    { }

    bool has_value() const { return m_held.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T &value() const &
    {
        Q_ASSERT(has_value());
        return *std::get_if<0>(&m_held);
    }
    T &value() &
    {
        Q_ASSERT(has_value());
        return *std::get_if<0>(&m_held);
    }
    T &&value() &&
    {
        Q_ASSERT(has_value());
        return std::move(*std::get_if<0>(&m_held));
    }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // The value, or `fallback` in place of a failure, for a caller to whom every reason
    // means the same.
    T value_or(T fallback) const &
    {
        if (has_value())
            return value();
        return fallback;
    }
    T value_or(T fallback) && { return has_value() ? std::move(*this).value() : std::move(fallback); }

    const Reason &reason() const
    {
        Q_ASSERT(!has_value());
        return *std::get_if<1>(&m_held);
    }

private:
    std::variant<T, Reason> m_held;
};

} // namespace guscino::files

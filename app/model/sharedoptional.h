#pragma once

#include <QSharedData>
#include <QSharedDataPointer>

#include <optional>
#include <utility>

namespace kavrin::app {

// An optional value that every copy of it shares: copying a record copies a pointer, and a list
// of a hundred thousand records read again holds each unchanged ticket and form once. The value
// is only read through it; a new value is assigned whole.
template<class T> class SharedOptional
{
public:
    SharedOptional() = default;
    SharedOptional(std::nullopt_t) { }
    SharedOptional(T value) // NOLINT(google-explicit-constructor): as std::optional converts
        : m_d(new Data(std::move(value)))
    { }

    SharedOptional(std::optional<T> value)
    {
        if (value)
            m_d = new Data(std::move(*value));
    }

    bool has_value() const { return m_d; }
    explicit operator bool() const { return has_value(); }
    const T &operator*() const { return m_d->value; }
    const T *operator->() const { return &m_d->value; }
    const T &value() const
    {
        if (!m_d)
            throw std::bad_optional_access();
        return m_d->value;
    }
    void reset() { m_d.reset(); }

    // Both hold the very same value.
    bool isSharedWith(const SharedOptional &other) const { return m_d == other.m_d; }

    friend bool operator==(const SharedOptional &a, const SharedOptional &b)
    {
        if (a.m_d == b.m_d)
            return true;
        return a.m_d && b.m_d && a.m_d->value == b.m_d->value;
    }

private:
    struct Data : QSharedData
    {
        explicit Data(T v)
            : value(std::move(v))
        { }
        T value;
    };
    // Never detached: nothing writes through it.
    QExplicitlySharedDataPointer<Data> m_d;
};

} // namespace kavrin::app

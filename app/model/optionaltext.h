#pragma once

#include "app/app_export.h"

#include <QAnyStringView>
#include <QString>
#include <QStringBuilder>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kavrin::app {

// A text of a registration that may be missing, in eight bytes where std::optional<QString> takes
// thirty-two: a pointer to its characters in a block that counts who holds it. The characters
// are Latin-1 when every one of them fits, UTF-16 otherwise, so nothing is lost and a Latin name
// takes a byte a character. The texts one record is read with share one block (`Pack`), and
// copying a record copies pointers.
//
// It reads like the std::optional<QString> it replaces, except that a QString is made on each
// `*`, `->` and `value()`: a loop over a million records reads `view()` instead.
class KAVRIN_APP_EXPORT OptionalText
{
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) { }
    OptionalText(const QString &text); // NOLINT(google-explicit-constructor): as std::optional
    OptionalText(QStringView text); // NOLINT(google-explicit-constructor)
    OptionalText(const std::optional<QString> &text); // NOLINT(google-explicit-constructor)
    template<class A, class B>
    OptionalText(const QStringBuilder<A, B> &text) // NOLINT(google-explicit-constructor)
        : OptionalText(QString(text))
    { }
    OptionalText(const OptionalText &other) noexcept;
    OptionalText(OptionalText &&other) noexcept
        : m_entry(std::exchange(other.m_entry, nullptr))
    { }
    OptionalText &operator=(const OptionalText &other) noexcept;
    OptionalText &operator=(OptionalText &&other) noexcept
    {
        std::swap(m_entry, other.m_entry);
        return *this;
    }
    ~OptionalText() { release(); }

    bool has_value() const { return m_entry; }
    explicit operator bool() const { return has_value(); }
    // Has a text of one character or more.
    bool hasText() const { return size() > 0; }

    // The characters, without copying them; an empty view without a text.
    QAnyStringView view() const;
    qsizetype size() const;
    // `f` of the characters as a QLatin1StringView or a QStringView, whichever holds them; of an
    // empty QLatin1StringView without a text.
    template<class F> decltype(auto) visit(F &&f) const
    {
        if (isWide())
            return std::forward<F>(f)(QStringView(wideCharacters(), size()));
        return std::forward<F>(f)(QLatin1StringView(latin1Characters(), size()));
    }

    QString value() const;
    QString operator*() const { return has_value() ? toString() : QString(); }
    template<class Fallback> QString value_or(Fallback &&fallback) const
    {
        return has_value() ? toString() : QString(std::forward<Fallback>(fallback));
    }
    // So that `text->isEmpty()` reads as it did: the QString lives as long as the expression.
    struct Arrow
    {
        QString text;
        const QString *operator->() const { return &text; }
    };
    Arrow operator->() const { return Arrow { toString() }; }

    void reset() { release(); }
    operator std::optional<QString>() const; // NOLINT(google-explicit-constructor)

    // Both hold the very same characters, not only equal ones.
    bool isSharedWith(const OptionalText &other) const { return m_entry == other.m_entry; }

    // The same for equal characters whichever way they are held, and equal to hashOf() of the
    // same text as a QStringView.
    std::uint64_t hash(std::uint64_t seed) const;
    static std::uint64_t hashOf(QStringView text, std::uint64_t seed);

    friend bool operator==(const OptionalText &a, const OptionalText &b);
    friend bool operator==(const OptionalText &a, QStringView b)
    {
        return a.has_value() && a.view() == b;
    }
    friend bool operator==(const OptionalText &a, const QString &b) { return a == QStringView(b); }
    friend bool operator==(const OptionalText &a, const std::optional<QString> &b)
    {
        return b ? a == QStringView(*b) : !a.has_value();
    }
    friend bool operator==(const OptionalText &a, std::nullopt_t) { return !a.has_value(); }

    // The texts of one record, kept in one block: what is added is copied at `commit()`, and
    // each target then holds its text there. Up to eight texts.
    class KAVRIN_APP_EXPORT Pack
    {
    public:
        void add(OptionalText &target, QStringView text);
        void commit();

    private:
        struct Item
        {
            OptionalText *target;
            QStringView text;
        };
        Item m_items[8];
        int m_count = 0;
    };

private:
    struct Entry;
    bool isWide() const;
    const char *latin1Characters() const;
    const char16_t *wideCharacters() const;
    QString toString() const;
    void release();
    static Entry *allocate(const QStringView *texts, int count, Entry **entries);

    Entry *m_entry = nullptr;
};

} // namespace kavrin::app

Q_DECLARE_TYPEINFO(kavrin::app::OptionalText, Q_RELOCATABLE_TYPE);

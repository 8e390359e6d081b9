#pragma once

#include "app/app_export.h"

#include <QString>

#include <optional>

namespace kavrin::app {

// Tells a handheld scanner from a person at the keyboard. A scanner types a code as a burst of
// key presses, each within a few milliseconds of the last, and ends it with Return; a person
// types far slower. Times are in milliseconds on any steady clock.
class KAVRIN_APP_EXPORT HandheldScanBuffer
{
public:
    static constexpr qint64 DefaultMaxGap = 50;

    explicit HandheldScanBuffer(qint64 maxGap = DefaultMaxGap)
        : m_maxGap(maxGap)
    { }

    // A typed character. A gap longer than a scanner leaves starts a new burst.
    void type(const QString &text, qint64 now);
    // Return: the burst when it came from a scanner, nothing when a person typed.
    std::optional<QString> finish(qint64 now);
    // A key at `now` would go on a burst already begun.
    bool continuesBurst(qint64 now) const { return !m_burst.isEmpty() && now - m_last <= m_maxGap; }
    void clear();

private:
    qint64 m_maxGap;
    QString m_burst;
    qint64 m_last = 0;
};

} // namespace kavrin::app

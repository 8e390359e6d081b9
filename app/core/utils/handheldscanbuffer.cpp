#include "app/core/utils/handheldscanbuffer.h"

namespace kavrin::app {

void HandheldScanBuffer::type(const QString &text, qint64 now)
{
    if (!m_burst.isEmpty() && now - m_last > m_maxGap)
        m_burst.clear();
    m_burst += text;
    m_last = now;
}

std::optional<QString> HandheldScanBuffer::finish(qint64 now)
{
    // One character is no burst: a person may press a key and Return quickly.
    const bool scanned = m_burst.size() >= 2 && now - m_last <= m_maxGap;
    const QString burst = m_burst;
    m_burst.clear();
    if (!scanned)
        return std::nullopt;
    return burst;
}

void HandheldScanBuffer::clear()
{
    m_burst.clear();
}

} // namespace kavrin::app

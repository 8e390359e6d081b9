#pragma once

#include "app/app_export.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kavrin::app {

// Counts the records of a registration list answer ({"response": [{...}, ...], "totalCount": n})
// as its bytes arrive, piece by piece, without reading it: how far a long page has come, and its
// total as soon as the answer names it. Bytes that are not such an answer count nothing.
class KAVRIN_APP_EXPORT ListCounter
{
public:
    void feed(QByteArrayView piece);
    // The records of "response" begun so far.
    qsizetype records() const { return m_records; }
    // "totalCount", once its digits have all come.
    std::optional<qint64> total() const { return m_total; }

private:
    enum class Value : quint8
    {
        Other,
        Response,
        Total
    };
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_inResponse = false; // in the top level's "response" array
    Value m_value = Value::Other; // what the top-level value being read is
    QByteArray m_key; // the last top-level string, while short enough to be a key we know
    bool m_keyTooLong = false;
    std::optional<qint64> m_digits;
    qsizetype m_records = 0;
    std::optional<qint64> m_total;
};

} // namespace kavrin::app

/*
 * Scans JSON bytes with a small state machine that tracks strings, nesting depth and the current
 * top-level key. All of it lives in members, so a piece may end in the middle of a key, an escape
 * or a number and the next call goes on from there. Pieces must come in order and without gaps.
 */
#include "app/model/listcounter.h"

namespace kavrin::app {

void ListCounter::feed(QByteArrayView piece)
{
    constexpr qsizetype LongestKey = 16;
    const char *at = piece.data();
    const char *const end = at + piece.size();
    while (at != end) {
        const char c = *at++;
        if (m_inString) {
            if (m_escaped) {
                m_escaped = false;
            } else if (c == '\\') {
                m_escaped = true;
            } else if (c == '"') {
                m_inString = false;
            } else if (m_depth == 1 && !m_keyTooLong) {
                if (m_key.size() < LongestKey)
                    m_key.append(c);
                else
                    m_keyTooLong = true;
            }
            continue;
        }
        if (m_digits) {
            // The bound keeps the multiplication by ten well inside 64 bits.
            if (c >= '0' && c <= '9' && *m_digits < (qint64(1) << 50)) {
                *m_digits = *m_digits * 10 + (c - '0');
                continue;
            }
            // A number ends only at the first byte after it: for "12}" the total is set at "}".
            // That byte still goes on to the switch, or the depth would miss the closing brace.
            m_total = m_digits;
            m_digits.reset();
        }
        switch (c) {
        case '"':
            m_inString = true;
            if (m_depth == 1) {
                m_key.clear();
                m_keyTooLong = false;
            }
            break;
        case ':':
            if (m_depth == 1) {
                const bool known = !m_keyTooLong;
                m_value = known && m_key == "response" ? Value::Response
                    : known && m_key == "totalCount"   ? Value::Total
                                                       : Value::Other;
            }
            break;
        case '{':
        case '[':
            // Depth 2 is directly inside the array; objects nested in a record lie deeper and
            // don't count. Both tests need the depth from before this bracket.
            if (m_depth == 2 && m_inResponse && c == '{')
                ++m_records;
            if (m_depth == 1 && c == '[' && m_value == Value::Response)
                m_inResponse = true;
            ++m_depth;
            break;
        case '}':
        case ']':
            --m_depth;
            if (m_depth == 1)
                m_inResponse = false;
            break;
        case ',':
            if (m_depth == 1)
                m_value = Value::Other;
            break;
        default:
            if (m_depth == 1 && m_value == Value::Total && c >= '0' && c <= '9') {
                m_digits = c - '0';
                // Only the first run of digits is the total: without this the 5 of "12.5" would
                // start another.
                m_value = Value::Other;
            }
            break;
        }
    }
}

} // namespace kavrin::app

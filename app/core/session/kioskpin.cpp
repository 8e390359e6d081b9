#include "app/core/session/kioskpin.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace kavrin::app {

bool KioskPin::isValid(const QString &pin)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,8}$"));
    return digits.match(pin).hasMatch();
}

KioskPin::KioskPin(const QString &pin, std::chrono::milliseconds lockout)
    : m_lockout(lockout)
{
    // Whole words from the system's generator, as many as the salt's bytes.
    QList<quint32> words(4);
    QRandomGenerator::system()->generate(words.begin(), words.end());
    m_salt = QByteArray(reinterpret_cast<const char *>(words.constData()),
        words.size() * qsizetype(sizeof(quint32)));
    m_hash = hashOf(pin);
}

QByteArray KioskPin::hashOf(const QString &pin) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(m_salt);
    hash.addData(pin.toUtf8());
    return hash.result();
}

KioskPin::Check KioskPin::check(const QString &pin)
{
    if (lockedFor().count() > 0)
        return Check::Locked;
    if (m_lockedSince.isValid()) {
        // The lockout is over: five more tries.
        m_lockedSince.invalidate();
        m_wrong = 0;
    }
    // Every byte is compared, so the time taken tells nothing of how much matched.
    const QByteArray given = hashOf(pin);
    char differs = 0;
    for (qsizetype i = 0; i < m_hash.size(); ++i)
        differs |= char(m_hash.at(i) ^ given.at(i));
    if (differs == 0) {
        m_wrong = 0;
        m_lockouts = 0;
        return Check::Right;
    }
    if (++m_wrong >= MostWrong) {
        ++m_lockouts;
        m_lockedSince.start();
        return Check::Locked;
    }
    return Check::Wrong;
}

std::chrono::milliseconds KioskPin::lockedFor() const
{
    if (!m_lockedSince.isValid())
        return std::chrono::milliseconds(0);
    const auto left = lockout() - std::chrono::milliseconds(m_lockedSince.elapsed());
    return std::max(left, std::chrono::milliseconds(0));
}

std::chrono::milliseconds KioskPin::lockout() const
{
    // Past a month of doubling, the count would only overflow.
    constexpr int LongestDoubling = 16;
    return m_lockout * (qint64(1) << std::clamp(m_lockouts - 1, 0, LongestDoubling));
}

} // namespace kavrin::app

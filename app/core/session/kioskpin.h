#pragma once

#include "app/app_export.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <chrono>

namespace kavrin::app {

// The PIN that ends self-service mode. Only a salted hash of it is held, in memory, for the run
// of the kiosk: nothing is stored, so a restart of the program is back at the staff's home
// screen. Five wrong PINs in a row lock the prompt for `lockout`, and each lockout after that
// for twice as long as the one before, until the right PIN is given: a four-digit PIN is then
// not found by trying, even in a day.
class KAVRIN_APP_EXPORT KioskPin final
{
public:
    static constexpr int MostWrong = 5;

    // Four to eight digits.
    static bool isValid(const QString &pin);

    explicit KioskPin(
        const QString &pin, std::chrono::milliseconds lockout = std::chrono::minutes(1));

    enum class Check
    {
        Right,
        Wrong,
        // Too many wrong PINs: none is checked until the lockout ends.
        Locked,
    };
    Check check(const QString &pin);
    // How long the prompt stays locked; zero when it is not.
    std::chrono::milliseconds lockedFor() const;
    // How long the present lockout lasts in all, or the next one would.
    std::chrono::milliseconds lockout() const;

private:
    QByteArray hashOf(const QString &pin) const;

    QByteArray m_salt;
    QByteArray m_hash;
    std::chrono::milliseconds m_lockout;
    int m_wrong = 0;
    // Lockouts since the right PIN was last given.
    int m_lockouts = 0;
    QElapsedTimer m_lockedSince;
};

} // namespace kavrin::app

#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace benchsupport {

// A figure of this process's /proc status, in kB (Linux); -1 elsewhere.
inline qint64 statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The most resident memory this process has held so far.
inline qint64 peakResidentKb()
{
    return statusKb("VmHWM:");
}

// The resident memory this process holds now.
inline qint64 residentKb()
{
    return statusKb("VmRSS:");
}

// How long the sqlite3 tool takes to run `arguments` with `input` on its standard input, in ms;
// -1 when it fails (its errors go to standard error).
inline double runSqlite(const QStringList &arguments, const QByteArray &input)
{
    QProcess sqlite;
    sqlite.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    sqlite.start(QStringLiteral("sqlite3"), arguments);
    sqlite.write(input);
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (sqlite.exitCode() != 0)
        QTextStream(stderr) << sqlite.readAllStandardError();
    return sqlite.exitCode() == 0 ? ms : -1;
}

// Watches the event loop of the thread it lives on: the longest time it went without a turn,
// a millisecond timer's own wait included.
class GapWatch final
{
public:
    GapWatch()
    {
        // A timer that lets the thread sleep between turns, as a desk's UI thread does: a
        // thread spinning on a zero timer would be measured losing its core to the scheduler.
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceTurn.nsecsElapsed());
            m_sinceTurn.restart();
        });
        m_sinceTurn.start();
        m_ticker.start();
    }
    double longestMs() const { return m_longest / 1e6; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTurn;
    qint64 m_longest = 0;
};

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `count` registrations with names from several scripts, most with a phone, ids in hex.
inline QList<kavrin::app::TicketRegistrationList> registrations(int count)
{
    const QStringList first { QStringLiteral("Anna"), QStringLiteral("José"), QStringLiteral("Zoë"),
        QStringLiteral("Mehmet"), QStringLiteral("Ñuria"), QStringLiteral("Liam"),
        QStringLiteral("Chen"), QStringLiteral("Olga") };
    const QStringList last { QStringLiteral("Berg"), QStringLiteral("Núñez"),
        QStringLiteral("Schmidt"), QStringLiteral("Yılmaz"), QStringLiteral("Okafor"),
        QStringLiteral("Tanaka"), QStringLiteral("Silva") };
    QList<kavrin::app::TicketRegistrationList> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        kavrin::app::TicketRegistrationList r;
        r.id = QString::number(i, 16);
        r.fullName = first[i % first.size()] + QLatin1Char(' ') + last[(i / 8) % last.size()]
            + QLatin1Char(' ') + QString::number(i);
        if (i % 10 != 0)
            r.authenticationId = QStringLiteral("+49151") + QString::number(1000000 + i * 7);
        r.formattedTicketNumber = QStringLiteral("TK-%1").arg(i, 6, 10, QLatin1Char('0'));
        list.append(r);
    }
    return list;
}

// A screen that is gone: the flows run without showing anything.
class QuietContext final : public kavrin::app::UiContext
{
public:
    bool isMounted() const override { return false; }
    void showSnackBar(const QString &) override { }
    void replaceWith(Page) override { }
};

} // namespace benchsupport

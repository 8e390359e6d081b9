#pragma once

#include <QDateTime>
#include <QString>

namespace kavrin::app {

// One label that CUPS accepted: the desk's record of who was checked in when.
struct PrintRecord
{
    // A label is sent when CUPS took the job, and printed once the job completed; a job that
    // was cancelled or aborted, or whose queue is gone, is not printed and counts for nothing.
    // A job that CUPS dropped from its history before the desk saw it end (its job history
    // purged, or past MaxJobs on a busy day) is unconfirmed: it most likely came out, so it is
    // never printed again by itself, but it is not counted as printed either.
    // A label is sending from the moment before it is handed over until the tool answered: a
    // desk that stopped meanwhile finds it at its next start and asks CUPS what became of it.
    enum class State
    {
        Sending,
        Sent,
        Printed,
        NotPrinted,
        Unconfirmed,
    };

    // How the label came to be printed: an arrival at the desk (a scan, a print from search or
    // the kiosk, or a badge printed in advance and handed over at a scan) or a badge printed in
    // advance in a batch. Prints logged before desks said so are of no known source.
    // A hand-over prints nothing: its record is the arrival, with the pre-print's kind and queue.
    enum class Source
    {
        Unknown,
        Scan,
        Search,
        Kiosk,
        Batch,
        HandOver,
    };

    QString registrationId;
    QString eventId;
    // What was printed: "badge-3x1.5", "badge-2x1", "badge-9x4" or "qr-only".
    QString kind;
    // The queue the label went to.
    QString printer;
    // The host name of the desk that printed it.
    QString desk;
    // In UTC, to the millisecond: when CUPS took it.
    QDateTime printedAt;
    State state = State::Printed;
    // The CUPS job on `printer`; 0 when none is known, as for prints before jobs were followed.
    int jobId = 0;
    // The name the job was given, to find it again after a stop: empty when CUPS named it.
    QString jobName = {};
    // The record's row in the cache; 0 before it is written.
    qint64 rowId = 0;
    Source source = Source::Unknown;

    bool isBadge() const { return isBadgeKind(kind); }
    // Whether a print of `kind` is a badge (of whatever size), not a QR-only label.
    static bool isBadgeKind(const QString &kind);

    static QString stateName(State state)
    {
        switch (state) {
        case State::Sending:
            return QStringLiteral("sending");
        case State::Sent:
            return QStringLiteral("sent");
        case State::NotPrinted:
            return QStringLiteral("not printed");
        case State::Unconfirmed:
            return QStringLiteral("unconfirmed");
        case State::Printed:
            break;
        }
        return QStringLiteral("printed");
    }
    // As the cache stores it: "scan", "search", "kiosk", "batch", "handover", or empty.
    static QString sourceName(Source source)
    {
        switch (source) {
        case Source::Scan:
            return QStringLiteral("scan");
        case Source::Search:
            return QStringLiteral("search");
        case Source::Kiosk:
            return QStringLiteral("kiosk");
        case Source::Batch:
            return QStringLiteral("batch");
        case Source::HandOver:
            return QStringLiteral("handover");
        case Source::Unknown:
            break;
        }
        return QString();
    }
    static Source sourceFromName(const QString &name)
    {
        for (const Source source :
            { Source::Scan, Source::Search, Source::Kiosk, Source::Batch, Source::HandOver })
            if (name == sourceName(source))
                return source;
        return Source::Unknown;
    }
    static State stateFromName(const QString &name)
    {
        if (name == QLatin1String("sending"))
            return State::Sending;
        if (name == QLatin1String("sent"))
            return State::Sent;
        if (name == QLatin1String("not printed"))
            return State::NotPrinted;
        if (name == QLatin1String("unconfirmed"))
            return State::Unconfirmed;
        return State::Printed;
    }
};

// How often a registration's badge was printed, and when last (in UTC). QR-only labels do not
// count.
struct PrintSummary
{
    int count = 0;
    QDateTime last;
    // The name of the other desk that printed the last one; empty when it was this desk.
    QString desk;
    // The last one went to the printer, but CUPS dropped its job before saying it came out.
    bool unconfirmed = false;
    // How many of `count` this desk printed in advance, in a batch: when all were, the
    // attendee has not arrived yet and the badge waits at the desk.
    int preprints = 0;

    bool onlyPreprinted() const { return count > 0 && preprints == count; }
};

// The kinds of label the print log, the hub and the export name: "badge-" and the badge's size
// (see `badgeKind`), or "qr-only". The cache's triggers match the prefix too.
inline const QString BadgeKindPrefix = QStringLiteral("badge-");
inline const QString QrOnlyKind = QStringLiteral("qr-only");

inline bool PrintRecord::isBadgeKind(const QString &kind)
{
    return kind.startsWith(BadgeKindPrefix);
}

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"
#include "app/model/hubprint.h"
#include "printing/badgedesign.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kavrin::app {

// What goes over the hub, and the strict reader of what comes back: a hub is outside data, so
// a message that is too big, names another event, disagrees with its topic or carries a field
// the desk does not know is dropped whole, with the reason.
class KAVRIN_APP_EXPORT HubMessage
{
public:
    static constexpr qsizetype MaxSize = 4096;

    // kavrin/v1/<event>/prints/<registration>/<desk>: one retained message for each
    // registration and desk, so that desks never overwrite each other.
    static QByteArray topicOf(const HubPrint &print);
    // Every print of the event.
    static QByteArray subscriptionOf(const QString &eventId);
    static QByteArray bodyOf(const HubPrint &print);

    struct Read
    {
        std::optional<HubPrint> print;
        // Why the message was dropped; empty for an empty message, which only clears a topic.
        QString dropped;
    };
    // A body in the shape desks write (one object of texts, plain keys, no escapes) is read
    // straight from its bytes, as a joining desk takes a million of them; any other goes through
    // Qt's JSON parser.
    static Read read(QByteArrayView topic, QByteArrayView body, const QString &eventId);
    // The same, with every body through Qt's JSON parser: what read() takes from the bytes
    // reads the same through it.
    static Read readByTheParser(QByteArrayView topic, QByteArrayView body, const QString &eventId);

    // kavrin/v1/<event>/design/<desk>: each desk's badge design, retained, written only by
    // that desk; the newest of the event is the one desks use.
    static QByteArray designTopicOf(const QString &eventId, const QString &deskId);
    static QByteArray designSubscriptionOf(const QString &eventId);
    static bool isDesignTopic(QByteArrayView topic);

    struct DesignRead
    {
        std::optional<BadgeDesign> design;
        QString dropped;
    };
    // The design of `eventId` in `body`, as written by the desk its topic names: it carries that
    // desk's id, whatever the body says.
    static DesignRead readDesign(QByteArrayView topic, QByteArrayView body, const QString &eventId);

    // The longest desk name the other desks take, in UTF-16 units.
    static constexpr qsizetype MostNameLength = 100;
    // `name` as this desk may send it: line breaks, tabs and other controls become spaces, runs
    // of spaces one, and a name too long is cut (never inside a character) and ends in "…".
    static QString fitDeskName(const QString &name);
};

} // namespace kavrin::app

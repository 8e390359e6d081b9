#pragma once

#include "app/model/printrecord.h"

#include <QDateTime>
#include <QString>

namespace kavrin::app {

// One desk's latest badge for one registration, as desks share it through the venue hub.
struct HubPrint
{
    QString eventId;
    QString registrationId;
    // The desk's random id, which names its topics; `deskName` is what staff call it.
    QString deskId;
    QString deskName;
    QString kind;
    PrintRecord::State state = PrintRecord::State::Printed;
    // In UTC, to the millisecond.
    QDateTime at;
    // The run of the desk program that sent it, random at each start: two runs with one desk
    // id (a copied configuration) tell each other apart by it. Empty from desks before it.
    QString run = {};
    // How the badge came to be printed: a batch's pre-print is no arrival. Unknown from desks
    // before desks said so.
    PrintRecord::Source source = PrintRecord::Source::Unknown;
};

} // namespace kavrin::app

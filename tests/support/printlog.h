#pragma once

#include "app/clients/printer/zebraprinterservice.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"

#include "support/awaittask.h"

#include <QTemporaryDir>

namespace testsupport {

// A print log on a cache file of its own, for the event `eventId` (the session is signed in to it
// without storing it).
// What the test's desk is called in its print log.
inline QString testDeskName()
{
    return QStringLiteral("Test desk");
}

struct PrintLogFixture
{
    // The log asks `printer` what became of labels a stopped desk was sending; without one it
    // hears that the host could not be asked.
    explicit PrintLogFixture(const QString &eventId = QStringLiteral("evt-demo-2026"))
        : PrintLogFixture(nullptr, eventId)
    { }
    explicit PrintLogFixture(kavrin::app::ZebraPrinterService &printer,
        const QString &eventId = QStringLiteral("evt-demo-2026"))
        : PrintLogFixture(&printer, eventId)
    { }

    QTemporaryDir dir;
    kavrin::app::DatabaseService database { [path = dir.filePath(QStringLiteral("kavrin.db"))] {
        return path;
    } };
    kavrin::app::SessionProvider session;

private:
    PrintLogFixture(kavrin::app::ZebraPrinterService *printer, const QString &eventId)
        : log(database, printer ? *printer : m_hostless, session, testDeskName())
    {
        awaitTask(database.initialize());
        session.setEventId(eventId);
    }

    kavrin::app::ZebraPrinterService m_hostless { nullptr };

public:
    kavrin::app::PrintLogProvider log;
};

// A cache file for registries built by hand; it lives, like the application's, until the process
// ends.
inline kavrin::app::DatabaseService &testDatabase()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    static kavrin::app::DatabaseService *database = [] {
        auto *created = new kavrin::app::DatabaseService(
            [path = dir->filePath(QStringLiteral("kavrin.db"))] { return path; });
        awaitTask(created->initialize());
        return created;
    }();
    return *database;
}

// The session and the print log, on the test cache, in a registry built by hand. Each registry
// is signed in to an event of its own, so no print of an earlier test shows.
inline void addPrintLog(
    kavrin::app::StateRegistry &registry, kavrin::app::ZebraPrinterService &printer)
{
    static int events = 0;
    const QString eventId = QStringLiteral("evt-desk-%1").arg(++events);
    registry.add<kavrin::app::SessionProvider>([eventId] {
        auto *session = new kavrin::app::SessionProvider;
        session->setEventId(eventId);
        return session;
    });
    kavrin::app::StateRegistry *owner = &registry;
    registry.add<kavrin::app::PrintLogProvider>([owner, &printer] {
        return new kavrin::app::PrintLogProvider(
            testDatabase(), printer, owner->get<kavrin::app::SessionProvider>(), testDeskName());
    });
}

} // namespace testsupport

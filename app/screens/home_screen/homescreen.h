#pragma once

#include "app/app_export.h"
#include "app/screens/common/appshell.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;

namespace kavrin::app {

class DataStatus;
class PrintLogProvider;
class MainActionButtons;
class SecondaryActions;
class StateRegistry;
class TicketRegistrationProvider;
class VenueHub;

// The desk's main screen once signed in: the ways to find an attendee, the desk operations and
// the state of the registration data, which it follows as it changes.
class KAVRIN_APP_EXPORT HomeScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeScreen)

public:
    explicit HomeScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~HomeScreen() override;

private:
    void rebuild();
    // The cards open their screens only once there is something to find: then this pushes
    // the page that `page` makes.
    void openIfLoaded(AppShell::Above page);
    void syncData();
    void showPrintedToday();
    // "Synced at 10:41", or that the desk works from its local copy.
    void showSyncState();
    // "Hub: 4 desks", or why the desk shares nothing now.
    void showHubState();
    // That the saved printer is gone, when it is.
    void showPrinterState();
    // Asks whose check-ins when other desks are known, then where to.
    void exportCheckins();
    void chooseExportFile(bool allDesks);
    // Asks staff for a PIN, then hands the screen to attendees.
    void startSelfService();
    QCoro::Task<> saveCheckins(QString path, bool allDesks);
    void handleLogout();

    StateRegistry &m_registry;
    TicketRegistrationProvider &m_registrations;
    PrintLogProvider &m_log;
    VenueHub &m_hub;
    MainActionButtons *m_cards;
    SecondaryActions *m_actions;
    DataStatus *m_status;
    QLabel *m_printedToday;
    QLabel *m_syncState;
    QLabel *m_hubState;
    QLabel *m_printerState;
};

} // namespace kavrin::app

/*
 * Builds the desk's home page and keeps its texts in step with the providers shared through the
 * registry. The constructor lays out the widgets and connects the providers' signals to rebuild
 * and the show methods; these read the state afresh, so they can run in any order and as often as
 * signals arrive. Clicks go the other way: to pages opened through AppShell, to dialogs, or to
 * fetches whose outcome comes back as signals. An export passes through exportCheckins,
 * chooseExportFile and the coroutine saveCheckins, in that order.
 */
#include "app/screens/home_screen/homescreen.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/detachedtask.h"
#include "app/core/utils/timetext.h"
#include "app/desk/checkinexport.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/screens/common/appshell.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/confirmdialog.h"
#include "app/screens/common/datastatus.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/printerproblembar.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/screens/home_screen/logoutdialog.h"
#include "app/screens/home_screen/widgets/homeactionbutton.h"
#include "app/screens/home_screen/widgets/homeappbar.h"
#include "app/screens/home_screen/widgets/homeheader.h"
#include "app/screens/home_screen/widgets/mainactionbuttons.h"
#include "app/screens/home_screen/widgets/secondaryactions.h"
#include "app/state/authprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// Twice the two seconds that a standard message stays by default.
constexpr std::chrono::milliseconds GuardMessageDuration { 4000 };

} // namespace

// The widgets made in the initialiser list have no parent yet: the layouts below give them one,
// which then owns them. The registrations, the log and the hub belong to the registry, so the
// registry has to outlive the page.
HomeScreen::HomeScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_registrations(registry.get<TicketRegistrationProvider>())
    , m_log(registry.get<PrintLogProvider>())
    , m_hub(registry.get<VenueHub>())
    , m_cards(new MainActionButtons)
    , m_actions(new SecondaryActions)
    , m_status(new DataStatus)
    , m_printedToday(styledLabel(QString(), nullptr,
          { .pixelSize = 14,
              .weight = QFont::Medium,
              .color = QColor::fromRgba(ColorClass::textSub),
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("printedTodayLabel") }))
    , m_syncState(styledLabel(QString(), nullptr,
          { .pixelSize = 13,
              .color = QColor::fromRgba(ColorClass::textSub),
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("syncStateLabel") }))
    , m_hubState(styledLabel(QString(), nullptr,
          { .pixelSize = 13,
              .color = QColor::fromRgba(ColorClass::textSub),
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("hubStateLabel") }))
    , m_printerState(styledLabel(QString(), nullptr,
          { .pixelSize = 14,
              .weight = QFont::Medium,
              .color = QColor::fromRgba(ColorClass::warningText),
              .alignment = Qt::AlignCenter,
              .objectName = QStringLiteral("printerStateLabel") }))
{
    setObjectName(QStringLiteral("homeScreen"));
    // The fill takes the palette's Window colour, so the white set below shows only together with
    // this flag.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *content = new QWidget;
    // Room for the seven items of the row below in languages that run longer than English.
    content->setMaximumWidth(980);
    auto *column = new QVBoxLayout(content);
    // Everything fits a 1280 x 720 window without scrolling.
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    column->addWidget(new HomeHeader);
    column->addSpacing(12); // the cards keep 10 of the 22 as room to grow
    column->addWidget(m_cards);
    column->addSpacing(10); // and 16 of these 26 lie under the cards, for their shadows
    column->addWidget(m_actions);
    column->addSpacing(12);
    column->addWidget(m_status);
    column->addSpacing(12);
    // The organiser's picture of the day, beside its count.
    auto *arrivals = new QPushButton(tr("Arrivals"));
    arrivals->setObjectName(QStringLiteral("arrivalsButton"));
    arrivals->setCursor(Qt::PointingHandCursor);
    arrivals->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 6px; "
                                           "color: %1; font-size: 14px; font-weight: 600; } "
                                           "QPushButton:hover, QPushButton:focus "
                                           "{ text-decoration: underline; }")
                                .arg(ColorClass::css(ColorClass::primaryBase)));
    // The stretches at both ends hold the count and its button together in the middle of the
    // column.
    auto *today = new QHBoxLayout;
    today->setSpacing(8);
    today->addStretch(1);
    today->addWidget(m_printedToday);
    today->addWidget(arrivals);
    today->addStretch(1);
    column->addLayout(today);
    column->addSpacing(8);
    // The hub's line beside the backend's: both say, quietly, where the desk's data come from.
    auto *sources = new QHBoxLayout;
    sources->setSpacing(24);
    sources->addStretch(1);
    sources->addWidget(m_syncState);
    sources->addWidget(m_hubState);
    sources->addStretch(1);
    column->addLayout(sources);
    column->addStretch(1);

    // The content stops growing at its maximum width. In a wider window the layout of this outer
    // widget centres it in the spare room.
    auto *centred = new QWidget;
    centred->setAutoFillBackground(false);
    auto *centering = new QHBoxLayout(centred);
    centering->setContentsMargins(24, 0, 24, 0);
    centering->addWidget(content);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centred);
    scroll->setObjectName(QStringLiteral("homeScrollArea"));
    // The last selector step reaches the widget inside the scroll area's viewport, which is
    // `centred`.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: white; }")
        + Theme::scrollBarStyle());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new HomeAppBar);
    PrinterProblemBar::addTo(layout, registry, QMargins(24, 12, 24, 0));
    // Above the page, where staff see it before they print.
    m_printerState->setWordWrap(true);
    auto *printerBar = new QFrame;
    printerBar->setObjectName(QStringLiteral("printerStateBar"));
    printerBar->setStyleSheet(QStringLiteral("#printerStateBar { background: %1; "
                                             "border-radius: 10px; }")
                                  .arg(ColorClass::css(ColorClass::warningSurface)));
    auto *inBar = new QHBoxLayout(printerBar);
    inBar->setContentsMargins(16, 10, 16, 10);
    inBar->addWidget(m_printerState);
    auto *printerRow = new QHBoxLayout;
    printerRow->setContentsMargins(24, 8, 24, 0);
    printerRow->addWidget(printerBar);
    layout->addLayout(printerRow);
    layout->addWidget(scroll, 1);

    // Scanning, searching, arrivals and badge printing work on the registration list and so go
    // through openIfLoaded. Printer setup, adding a member, export, self-service and logout open
    // without that check.
    connect(m_cards->scanCard(), &QAbstractButton::clicked, this,
        [this] { openIfLoaded(AppShell::Above::Scanner); });
    connect(m_cards->searchCard(), &QAbstractButton::clicked, this,
        [this] { openIfLoaded(AppShell::Above::Search); });
    connect(arrivals, &QAbstractButton::clicked, this,
        [this] { openIfLoaded(AppShell::Above::Arrivals); });
    connect(m_actions->syncItem(), &QAbstractButton::clicked, this, &HomeScreen::syncData);
    connect(m_actions->printerItem(), &QAbstractButton::clicked, this,
        [this] { AppUtils::showPrinterSetupDialog(this); });
    connect(m_actions->printBadgesItem(), &QAbstractButton::clicked, this,
        [this] { openIfLoaded(AppShell::Above::PrintBadges); });
    // The shell is looked up at the click: while the constructor runs, the page need not be part
    // of one yet.
    connect(m_actions->addMemberItem(), &QAbstractButton::clicked, this, [this] {
        if (AppShell *shell = AppShell::of(this))
            shell->openAddMember(this);
    });
    connect(m_actions->exportItem(), &QAbstractButton::clicked, this, &HomeScreen::exportCheckins);
    connect(m_actions->selfServiceItem(), &QAbstractButton::clicked, this,
        &HomeScreen::startSelfService);
    connect(m_actions->logoutItem(), &QAbstractButton::clicked, this, &HomeScreen::handleLogout);
    connect(&m_registrations, &TicketRegistrationProvider::changed, this, &HomeScreen::rebuild);
    connect(&m_registrations, &TicketRegistrationProvider::fetchProgressChanged, this,
        &HomeScreen::rebuild);
    connect(&m_registrations, &TicketRegistrationProvider::syncStatusChanged, this,
        &HomeScreen::showSyncState);
    // The log knows the other desks; the hub knows its connection.
    connect(&m_log, &PrintLogProvider::changed, this, &HomeScreen::showPrintedToday);
    connect(&m_log, &PrintLogProvider::changed, this, &HomeScreen::showHubState);
    connect(&m_hub, &VenueHub::changed, this, &HomeScreen::showPrintedToday);
    connect(&m_hub, &VenueHub::changed, this, &HomeScreen::showHubState);
    showHubState();
    connect(&registry.get<PrinterProvider>(), &PrinterProvider::changed, this,
        &HomeScreen::showPrinterState);
    showPrinterState();
    // "Today" moves on at midnight while the desk stays on this screen.
    auto *clock = new QTimer(this);
    // A check each minute means that yesterday's count can stand for up to a minute after
    // midnight.
    clock->start(std::chrono::minutes(1));
    connect(clock, &QTimer::timeout, this, &HomeScreen::showPrintedToday);
    // The providers can hold data from before this page existed, and their signals tell of later
    // changes only, so each text is filled once by hand.
    rebuild();
    showSyncState();
    showPrintedToday();
}

// Names the time of the last sync when one is known, in all three states. A backend that answers
// but has given no sync time yet leaves the text empty, and the label is then hidden instead of
// taking up a blank line.
void HomeScreen::showSyncState()
{
    const SyncStatus &status = m_registrations.syncStatus();
    const QString from = status.syncedAt ? TimeText::of(*status.syncedAt) : QString();
    QString text;
    switch (status.backend) {
    case SyncStatus::Backend::Unreachable:
        text = from.isEmpty() ? tr("Offline · using the local copy")
                              : tr("Offline · using the local copy from %1").arg(from);
        break;
    case SyncStatus::Backend::Failing:
        text = from.isEmpty()
            ? tr("Backend not answering · using the local copy")
            : tr("Backend not answering · using the local copy from %1").arg(from);
        break;
    case SyncStatus::Backend::Answering:
        if (!from.isEmpty())
            text = tr("Synced at %1").arg(from);
        break;
    }
    m_syncState->setVisible(!text.isEmpty());
    if (m_syncState->text() != text)
        m_syncState->setText(text);
}

// The text is the state of the connection followed by any notes, such as "Hub: 3 desks · Hub
// password sent without encryption". A desk without a hub state shows nothing, and so does one
// still connecting, unless a note applies.
void HomeScreen::showHubState()
{
    QString text;
    if (const std::optional<HubClient::State> state = m_hub.state()) {
        switch (*state) {
        case HubClient::State::Connecting:
            break;
        case HubClient::State::Connected:
            // One desk has its own string, since %n cannot choose a singular by itself where no
            // translation is loaded.
            text = m_hub.deskCount() == 1 ? tr("Hub: 1 desk")
                                          : tr("Hub: %n desks", nullptr, m_hub.deskCount());
            break;
        case HubClient::State::Unreachable:
            text = tr("Hub unreachable · sharing when it is back");
            break;
        case HubClient::State::Refused:
            text = tr("The hub refused this desk's name or password");
            break;
        case HubClient::State::NotSent:
            text = tr("Hub not used: its password only goes over mqtts:// to another machine");
            break;
        case HubClient::State::TlsFailed:
            // Names the place the certificates are read from: the CA file that is set or, with
            // none set, the system's directory.
            text = tr("Hub not used: TLS could not be set up with %1")
                       .arg(m_hub.caFile().isEmpty() ? QStringLiteral("/etc/ssl/certs")
                                                     : m_hub.caFile());
            break;
        }
        // Puts the dot between parts only: while the hub is still connecting `text` is empty, and
        // the first note then stands without a dot before it.
        const auto add = [&text](const QString &more) {
            text = text.isEmpty() ? more : text + QStringLiteral(" · ") + more;
        };
        // The notes depend neither on the state nor on each other, so several can follow in one
        // line, in this order.
        if (m_hub.deskIdRenewed())
            add(tr("Another desk had this desk's hub id: this desk took a new one"));
        if (m_hub.deskIdShared())
            add(tr("Another desk uses this desk's hub account"));
        if (m_hub.deskNameFitted())
            add(tr("This desk is called “%1” at the hub").arg(m_hub.deskName()));
        if (m_hub.passwordInClear())
            add(tr("Hub password sent without encryption"));
    }
    m_hubState->setVisible(!text.isEmpty());
    if (m_hubState->text() != text)
        m_hubState->setText(text);
}

void HomeScreen::showPrinterState()
{
    const std::optional<QString> gone = m_registry.get<PrinterProvider>().goneQueue();
    m_printerState->setText(gone
            ? tr("The saved printer “%1” is no longer there: choose one under Printer").arg(*gone)
            : QString());
    // The parent is the coloured bar that the constructor built around the label. Hiding just the
    // label would leave an empty strip, and a label moved into another widget would hide that one
    // instead.
    m_printerState->parentWidget()->setVisible(gone.has_value());
}

// The date is read on each call, which is what lets the minute timer start the count again after
// midnight. With 12 badges here, 30 in all and 3 desks the text is "12 badges printed today · 30
// at all desks (3 desks)". The plural in the second part follows the number of desks, not of
// badges, and %L2 writes the total in the locale's number format.
void HomeScreen::showPrintedToday()
{
    const QDate today = QDate::currentDate();
    const int count = m_log.badgesPrintedOn(today);
    QString text
        = count == 1 ? tr("1 badge printed today") : tr("%n badges printed today", nullptr, count);
    // Alone at the hub, every desk's count is this desk's.
    if (m_hub.state() && m_hub.deskCount() > 1)
        text = tr("%1 · %L2 at all desks (%n desks)", nullptr, m_hub.deskCount())
                   .arg(text)
                   .arg(m_log.badgesPrintedAtAllDesksOn(today));
    if (m_printedToday->text() != text)
        m_printedToday->setText(text);
}

// Settles whose check-ins to export; the file is chosen afterwards. The question comes up only
// when the log knows of other desks.
void HomeScreen::exportCheckins()
{
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    // Alone at the venue, this desk's check-ins are all there are.
    if (m_log.otherDeskCount() == 0) {
        chooseExportFile(false);
        return;
    }
    auto *dialog
        = new ConfirmDialog({ .objectName = QStringLiteral("exportScopeDialog"),
                                .title = tr("Export Check-ins"),
                                .message = tr("The check-ins of this desk alone, or of "
                                              "every desk the hub told of?"),
                                .cancel = tr("Cancel"),
                                .confirm = tr("All desks"),
                                .confirmObjectName = QStringLiteral("allDesksButton"),
                                .alternative = tr("This desk"),
                                .alternativeObjectName = QStringLiteral("thisDeskButton") },
            window());
    // Three outcomes are told apart here: Rejected ends the export, Accepted means all desks, and
    // any other result stands for this desk alone. That is why finished is connected and not
    // accepted, which would miss the third.
    connect(dialog, &QDialog::finished, this, [this](int result) {
        if (result != QDialog::Rejected)
            chooseExportFile(result == QDialog::Accepted);
    });
    // Opening does not wait for an answer: the export goes on from the connection above.
    navigator->open(dialog);
}

void HomeScreen::chooseExportFile(bool allDesks)
{
    QFileDialog *dialog
        = AppUtils::csvSaveDialog(window(), tr("Export Check-ins"), QStringLiteral("exportDialog"),
            CheckinExport::defaultFileName(m_log.eventId(), QDate::currentDate()));
    // fileSelected comes only with a chosen file, so a cancelled dialog writes nothing. `allDesks`
    // is captured by value because this method has long returned by then.
    connect(dialog, &QFileDialog::fileSelected, this,
        [this, allDesks](const QString &path) { saveCheckins(path, allDesks); });
    dialog->open();
}

void HomeScreen::startSelfService()
{
    if (AppShell *shell = AppShell::of(this))
        shell->startSelfService(this);
}

// `path` is taken by value so that the coroutine keeps its own copy: a reference to the signal's
// argument could dangle after the first suspension. The caller drops the returned task, which
// QCoro starts at once and lets run to its end without being waited for.
QCoro::Task<> HomeScreen::saveCheckins(QString path, bool allDesks)
{
    // Both are taken before the await: `self` tells afterwards whether the page still exists, and
    // `context` is the handle the messages go through.
    const QPointer<HomeScreen> self(this);
    const UiContextPtr context = AppUtils::contextOf(this);
    // This reference is used before the await only, as a fetch can change the list in the
    // meantime. value_or makes a copy for the export and gives an empty list when nothing is
    // loaded, so an export does not have to wait for a first fetch.
    const auto &list = m_registrations.registrationList();
    // Left empty for this desk alone: that is how save learns the scope.
    std::optional<OtherDeskPrints> others;
    if (allDesks)
        others = m_log.otherDesks();
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<CheckinExport::Result> saving = CheckinExport::save(
        path, m_log.records(), list.value_or(RegistrationList()), std::move(others));
    const CheckinExport::Result result = co_await std::move(saving);
    // The page can have been deleted while the file was written; the result is then dropped
    // without a message.
    if (!self)
        co_return;
    const QString shown = QDir::toNativeSeparators(path);
    // An error is looked at before the row count. Path and error go into a single arg() call,
    // because with chained calls a "%2" within the path would be taken for the second placeholder.
    // No rows at all count as a success and use the plural sentence.
    if (!result.error.isEmpty())
        showWhileMounted(
            context, tr("Could not export the check-ins to %1: %2").arg(shown, result.error));
    else if (result.rows == 1)
        showWhileMounted(context, tr("Exported 1 check-in to %1").arg(shown));
    else
        showWhileMounted(
            context, tr("Exported %n check-ins to %1", nullptr, int(result.rows)).arg(shown));
}

HomeScreen::~HomeScreen() = default;

// The status shows the most telling thing known: the numbers of a running fetch, else plain
// loading, else whether there is a list. During a reload the size of the old list therefore gives
// way to the progress, although the list itself can still be used.
void HomeScreen::rebuild()
{
    const bool loading = m_registrations.isDataLoading();
    const auto &list = m_registrations.registrationList();
    if (const auto &progress = m_registrations.fetchProgress())
        m_status->setProgress(progress->received, progress->total);
    else if (loading)
        m_status->setState(DataStatus::State::Loading);
    else if (!list)
        m_status->setState(DataStatus::State::NoData);
    else
        m_status->setState(DataStatus::State::Loaded, list->size());
    // Either fetch locks the sync item, also one that was started elsewhere than on this page. The
    // loading flag counts too, since syncData sets it before it starts a fetch.
    const bool syncing = loading || m_registrations.isRegistrationFetchRunning()
        || m_registrations.isParticipantFetchRunning();
    m_actions->syncItem()->setEnabled(!syncing);
    m_actions->syncItem()->setBusy(syncing);
}

// An empty list is treated like a missing one: the page stays closed and a message asks staff to
// wait.
void HomeScreen::openIfLoaded(AppShell::Above page)
{
    const auto &list = m_registrations.registrationList();
    if (!list || list->isEmpty()) {
        // The two false values leave out the close icon and the floating look, so this message
        // goes by itself after its time.
        if (auto *host = SnackBarHost::forWindow(this))
            host->enqueue({ tr("Please wait for registration data to load"),
                QColor::fromRgba(ColorClass::attentionDeep), GuardMessageDuration, false, false });
        return;
    }
    if (AppShell *shell = AppShell::of(this))
        shell->openAbove(page);
}

void HomeScreen::syncData()
{
    // A load still running is not started again: two saves of one list would race.
    const bool registrations = !m_registrations.isRegistrationFetchRunning();
    // The two fetches are judged apart: with the registrations still loading, a sync fetches just
    // the participants. With both running it ends before the loading flag is touched.
    const bool participants = !m_registrations.isParticipantFetchRunning();
    if (!registrations && !participants)
        return;
    // Set before either fetch starts, so a rebuild caused by their first signals already finds the
    // page loading.
    m_registrations.setDataLoading(true);
    const UiContextPtr context = AppUtils::contextOf(this);
    if (registrations)
        m_registrations.fetchTicketRegistrationData(context);
    if (participants)
        m_registrations.fetchParticipantList(context);
}

void HomeScreen::handleLogout()
{
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto *dialog = new LogoutDialog(window());
    // Only acceptance is connected: a dialog that is cancelled or closed leaves the session as it
    // was.
    connect(dialog, &QDialog::accepted, this, [this] {
        m_registry.get<AuthProvider>().logout();
        Navigator *nav = Navigator::of(this);
        AppShell *shell = AppShell::of(this);
        if (!nav || !shell)
            return;
        // Taken out of the member before showPage, which can remove this page and with it what the
        // lambda captured. From there on only locals and static functions are used, and nav->top()
        // is asked for afterwards so that it gives the login page.
        StateRegistry &registry = m_registry;
        shell->showPage(UiContext::Page::Login);
        // Not waited for; a store that cannot be written would leave the next start signed in,
        // so the desk is told on the login screen.
        startDetached(registry.get<SessionProvider>().signOut(), QStringLiteral("Signing out"),
            AppUtils::contextOf(nav->top()),
            tr("Could not sign out for good: the settings could not be saved"));
    });
    navigator->open(dialog);
}

} // namespace kavrin::app

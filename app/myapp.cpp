/*
 * Builds the application around one desk: it registers the shared state objects, wires up those
 * that have to run from the start, and puts the splash screen on the navigator. The factories ask
 * the registry for the objects they depend on, so fetching one brings its dependencies along.
 * Later the screens' requests arrive here: showPage replaces the page stack, openAbove pushes onto
 * it, and the dialog methods open over the caller's window. Teardown goes in a fixed order:
 * background sync, pages, registry, desk.
 */
#include "app/myapp.h"

#include "app/desk/batchprinting.h"
#include "app/desk/desk.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/screens/add_ticket/addmemberdialog.h"
#include "app/screens/arrivals/arrivalsscreen.h"
#include "app/screens/badge_design/badgedesignscreen.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/shownpagecontext.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/screens/kiosk/kioskscreen.h"
#include "app/screens/kiosk/widgets/kioskpindialog.h"
#include "app/screens/login/loginscreen.h"
#include "app/screens/print_badges/printbadgesscreen.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/qr_scanner/soundplayer.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/authprovider.h"
#include "app/state/badgedesigns.h"
#include "app/state/plenwicksettingprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kavrin::app {

// Default options leave the sync, print job and hub choices empty, so those follow the desk's
// settings.
MyApp::MyApp(std::unique_ptr<Desk> desk, QWidget *parent)
    : MyApp(std::move(desk), Options(), parent)
{ }

MyApp::MyApp(std::unique_ptr<Desk> desk, Options options, QWidget *parent)
    : QWidget(parent)
    , m_desk(std::move(desk))
    , m_registry(std::make_unique<StateRegistry>())
    , m_stack(new QStackedWidget(this))
    , m_navigator(new Navigator(m_stack, this))
{
    setObjectName(QStringLiteral("myApp"));
    AppShell::install(this, this);
    // The factories keep these plain pointers after the constructor returns. That holds because
    // m_desk is declared before m_registry and is therefore destroyed after it.
    StateRegistry *registry = m_registry.get();
    Desk *owned = m_desk.get();
    m_registry->add<AuthProvider>(
        [registry, desk = owned] { return new AuthProvider(*registry, desk->backend()); });
    // SessionProvider is registered further down, so this factory relies on running at the first
    // get and not here. Calling get between the add calls could reach for a type that is not
    // registered yet.
    m_registry->add<TicketRegistrationProvider>([registry, desk = owned] {
        return new TicketRegistrationProvider(
            desk->database(), desk->backend(), registry->get<SessionProvider>());
    });
    m_registry->add<AddTicketRegistrationProvider>([registry, desk = owned] {
        return new AddTicketRegistrationProvider(desk->backend(), registry->get<SessionProvider>());
    });
    m_registry->add<PrinterProvider>([registry, desk = owned] {
        auto *printers
            = new PrinterProvider(desk->printer(), PrinterProvider::Keeping::OnThisComputer);
        // Ties the printer setup to the badge designs before anyone sees the provider, so fetching
        // PrinterProvider also creates BadgeDesigns and, through it, SessionProvider.
        printers->followDesigns(registry->get<BadgeDesigns>());
        return printers;
    });
    m_registry->add<SessionProvider>();
    m_registry->add<PrintLogProvider>([registry, desk = owned] {
        return new PrintLogProvider(desk->database(), desk->printer(),
            registry->get<SessionProvider>(), desk->settings().deskName);
    });
    m_registry->add<PlenwickSettingProvider>();
    m_registry->add<BadgeDesigns>([registry, desk = owned] {
        return new BadgeDesigns(
            desk->database(), registry->get<SessionProvider>(), desk->settings().deskName);
    });
    // The timing is copied into the factory because options ends with the constructor, while the
    // factory may run later. The batch and hub options below are captured by value for the same
    // reason.
    m_registry->add<PrintJobs>([registry, desk = owned, timing = options.printJobs] {
        return new PrintJobs(desk->printer(), registry->get<PrintLogProvider>(),
            timing.value_or(PrintJobs::fromSettings(desk->settings())));
    });
    m_registry->add<BatchPrinting>([registry, desk = owned, batch = options.batch] {
        return new BatchPrinting(desk->printer(), registry->get<PrintLogProvider>(),
            registry->get<PrintJobs>(), batch.value_or(BatchPrinting::Options()));
    });
    m_registry->add<VenueHub>([registry, desk = owned, hub = options.hub] {
        return new VenueHub(desk->database(), registry->get<SessionProvider>(),
            registry->get<PrintLogProvider>(), desk->hubLibrary(),
            hub.value_or(VenueHub::fromSettings(desk->settings())), &registry->get<BadgeDesigns>());
    });
    // The log follows the session from the start: a scan right after a sign-in already knows what
    // this desk printed for the event.
    auto &printLog = m_registry->get<PrintLogProvider>();
    // So does the hub: the desk shares and learns prints from the start. What other desks
    // printed counts for the registrations the event has.
    m_registry->get<VenueHub>();
    auto &registrations = m_registry->get<TicketRegistrationProvider>();
    connect(&registrations, &TicketRegistrationProvider::registrationIdsChanged, &printLog,
        [&printLog, &registrations] {
            // The captured references name the registry's objects, not locals of the constructor,
            // so they are still valid when the signal comes. The connection ends when either
            // object is destroyed.
            printLog.setKnownRegistrations(registrations.registrationIds());
        });
    // Staff at every desk learn that the badges they print look another way now.
    connect(&m_registry->get<BadgeDesigns>(), &BadgeDesigns::adopted, this,
        [this](const BadgeDesign &design) {
            // The top page is looked up when the signal arrives, so the message appears on
            // whatever page is shown by then. Both values go into a single arg call: a desk name
            // that contains "%2" is printed as it is and not replaced by the time.
            showWhileMounted(AppUtils::contextOf(m_navigator->top()),
                tr("Badge design from %1, %2")
                    .arg(design.deskName,
                        QLocale().toString(
                            design.savedAt.toLocalTime().time(), QLocale::ShortFormat)));
        });
    // The badge is out and counts as printed; only the record of it is missing.
    connect(&printLog, &PrintLogProvider::writeFailed, this, [this] {
        showWhileMounted(AppUtils::contextOf(m_navigator->top()),
            tr("Printed, but the print log could not be written"));
    });
    // Wherever staff are, they hear once that the printer holds their badges back.
    auto *sounds = new SoundPlayer(this);
    connect(
        &m_registry->get<PrintJobs>(), &PrintJobs::problemStarted, sounds, &SoundPlayer::playError);
    m_registry->get<SessionProvider>().setDesk(std::make_shared<ShownPageContext>(m_navigator));
    // Created only after the providers it works on, and held outside the registry so that the
    // destructor can stop it first.
    m_sync = std::make_unique<BackgroundSync>(m_registry->get<TicketRegistrationProvider>(),
        m_registry->get<SessionProvider>(),
        options.sync.value_or(BackgroundSync::fromSettings(m_desk->settings())));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // The splash delays in the options apply to this first splash only; showPage builds later ones
    // with default delays.
    m_navigator->push(new SplashScreen(*m_registry, options.splash));
}

// Replaces every page on the navigator, so nothing of the earlier stack remains to go back to. The
// switch has no default, which lets the compiler warn when a new page is not handled here.
void MyApp::showPage(UiContext::Page page)
{
    switch (page) {
    case UiContext::Page::Splash:
        m_navigator->replaceAll(new SplashScreen(*m_registry, SplashScreen::Delays {}));
        return;
    case UiContext::Page::Login:
        m_navigator->replaceAll(new LoginScreen(*m_registry));
        return;
    case UiContext::Page::Home:
        m_navigator->replaceAll(new HomeScreen(*m_registry));
        return;
    }
}

// Pushes a newly built page and leaves those below in place. Asking twice for the same page stacks
// two of them.
void MyApp::openAbove(Above page)
{
    switch (page) {
    case Above::Scanner:
        m_navigator->push(new QRScannerScreen(*m_registry));
        return;
    case Above::Search:
        m_navigator->push(new TicketSearchScreen(*m_registry));
        return;
    case Above::Arrivals:
        m_navigator->push(new ArrivalsScreen(*m_registry));
        return;
    case Above::PrintBadges:
        m_navigator->push(new PrintBadgesScreen(*m_registry));
        return;
    case Above::BadgeDesign:
        m_navigator->push(new BadgeDesignScreen(*m_registry));
        return;
    }
}

// Opens the kiosk in two steps: whyNot either gives a reason, shown on the asking page, or an
// empty text, and then a PIN dialog opens whose answer leads to the kiosk. The caller has to pass
// the page itself as from, not a widget inside it, because it is compared with the navigator's top
// page once the PIN is chosen.
void MyApp::startSelfService(QWidget *from)
{
    if (const QString why = KioskScreen::whyNot(*m_registry); !why.isEmpty()) {
        AppUtils::contextOf(from)->showSnackBar(why);
        return;
    }
    auto *dialog = new KioskPinDialog(from->window());
    // The page can be destroyed while the dialog is open, for instance when showPage replaces the
    // stack. The pointer is null then, and the chosen PIN is dropped.
    const QPointer<QWidget> asked(from);
    connect(dialog, &KioskPinDialog::chosen, this, [this, asked](const QString &pin) {
        // Staff who went elsewhere meanwhile did not ask for it there.
        if (asked && m_navigator->top() == asked)
            m_navigator->push(new KioskScreen(*m_registry, pin));
    });
    m_navigator->open(dialog);
}

void MyApp::openAddMember(QWidget *over)
{
    // Messages go to the page the dialog was opened from, while the dialog's parent is the whole
    // window.
    m_navigator->open(new AddMemberDialog(*m_registry, AppUtils::contextOf(over), over->window()));
}

void MyApp::openPrinterSetup(QWidget *over)
{
    m_navigator->open(new PrinterSetupDialog(*m_registry, over->window()));
}

void MyApp::openQrOnly(QWidget *over, const TicketRegistrationList &registration)
{
    m_navigator->open(new QROnlyPrinterDialog(registration, m_registry->get<PrinterProvider>(),
        m_registry->get<PrintLogProvider>(), over->window()));
}

MyApp::~MyApp()
{
    // Pages hold references into the registry, so they go before it.
    m_sync.reset();
    // Left to QWidget, this child would be deleted only after the members, so the pages would
    // outlive the registry and the desk they refer to. Deleting it here also takes it off the
    // parent's child list, so it is not deleted twice.
    delete m_stack;
}

} // namespace kavrin::app

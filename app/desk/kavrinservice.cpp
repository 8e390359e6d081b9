#include "app/desk/kavrinservice.h"

#include "app/core/utils/applog.h"
#include "app/desk/badgeprinting.h"
#include "app/desk/printlogprovider.h"
#include "app/state/printerprovider.h"

#include <QPointer>
#include <QTimer>

namespace kavrin::app {

QString KavrinService::badgeZpl(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    return BadgePrinting::badgeZpl(registration, layout);
}

QCoro::Task<bool> KavrinService::instantBadgePrinter(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context)
{
    co_return co_await printBadge(
        std::move(registration), printers, log, std::move(context), PrintRecord::Source::Search)
        == PrintOutcome::Printed;
}

namespace {

// A badge in the printer's queue is not printed yet: the desk is told once it came out.
void tellWhenOut(PrintLogProvider &log, const QString &registrationId, UiContextPtr context)
{
    auto *watch = new QObject(&log);
    // A label that never settles (a session that ends first) lets go of its watch too. The
    // timer is the watch's own: a single-shot timer would outlive it by the hour, one for every
    // badge printed.
    auto *expiry = new QTimer(watch);
    expiry->setSingleShot(true);
    QObject::connect(expiry, &QTimer::timeout, watch, &QObject::deleteLater);
    expiry->start(std::chrono::hours(1));
    QObject::connect(&log, &PrintLogProvider::settled, watch,
        [watch, registrationId, context](const QString &id, PrintRecord::State state) {
            if (id != registrationId)
                return;
            if (state == PrintRecord::State::Printed) {
                qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
                showWhileMounted(context, KavrinService::tr("Badge printed successfully!"));
            }
            watch->deleteLater();
        });
}

} // namespace

QCoro::Task<PrintOutcome> KavrinService::printBadge(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context,
    PrintRecord::Source source)
{
    const QPointer<PrintLogProvider> recorder(&log);
    const QString registrationId = registration.id.value_or(QString());
    const std::optional<PrinterSetup> setup = printers.savedSetup();
    qCDebug(lcApp).noquote() << QStringLiteral("isPrinterSetup: ")
            + (setup ? QStringLiteral("true") : QStringLiteral("false"));
    qCDebug(lcApp).noquote() << QStringLiteral("defaultPrinterName: ")
            + orNull(setup ? std::optional(setup->printerName) : std::nullopt);
    const PrintOutcome outcome = co_await BadgePrinting::printBadge(
        printers.printer(), std::move(registration), setup, log, source);
    switch (outcome) {
    case PrintOutcome::Printed:
        if (recorder && recorder->waitingOf(registrationId)) {
            tellWhenOut(*recorder, registrationId, context);
            co_return outcome;
        }
        qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
        showWhileMounted(context, tr("Badge printed successfully!"));
        co_return outcome;
    case PrintOutcome::NoSetup:
        qCDebug(lcApp).noquote() << QStringLiteral(
            "Error: No printer setup. Please setup a default printer first.");
        showWhileMounted(context, tr("No printer setup. Please setup a default printer first."));
        co_return outcome;
    case PrintOutcome::PrinterFailed:
        break;
    }
    showWhileMounted(context, tr("Failed to print badge"));
    co_return outcome;
}

} // namespace kavrin::app

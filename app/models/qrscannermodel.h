#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/printrecord.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"
#include "app/state/changenotifier.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;

// What became of one scanned code, for the desk to see at once.
struct ScanResult
{
    enum class Outcome
    {
        Printed,
        InvalidCode,
        NoData,
        NotFound,
        AlreadyPrinted,
        // Sent to the printer before, and not come out yet.
        StillWaiting,
        NoSetup,
        PrinterFailed,
        // Printed in advance in a batch and waiting at the desk: handed over now, and the
        // attendee's arrival recorded.
        HandedOver,
        // The same at the kiosk, where nobody can hand it over: the desk will.
        PrintedInAdvance,
    };

    Outcome outcome = Outcome::NotFound;
    // The registration the code named, when it was found.
    std::optional<TicketRegistrationList> registration;
    // The ticket id the code carried, or the code itself when it carried none.
    QString code;
    // When it was scanned, in the desk's local time.
    QDateTime at;
    // What became of a badge that CUPS took: sent until its job settles.
    PrintRecord::State printState = PrintRecord::State::Printed;

    bool printed() const { return outcome == Outcome::Printed; }
    // A badge CUPS took that did not come out after all (cancelled, aborted, its queue gone).
    bool didNotPrint() const { return printed() && printState == PrintRecord::State::NotPrinted; }
    // The attendee has a badge: it came out, or one printed in advance was handed over.
    bool hasBadge() const
    {
        return (printed() && !didNotPrint()) || outcome == Outcome::HandedOver;
    }
    // "Badge printed" once it came out, "Sent to the printer" before, "Did not print" when it
    // never will; or why nothing was sent: "Ticket Not Found", "No printer setup", "Failed to
    // print badge", "Badge Already Printed", "Invalid QR Code", "No Data Available"; "Badge
    // printed in advance · hand it over" for a pre-printed badge.
    QString outcomeText() const;
    // The attendee's name, or the code when no registration was found.
    QString who() const;
};

// What the scanner does with a code, wherever it came from (camera, handheld scanner, typed):
// find the registration it names and print its badge at once. After each code it takes no other
// for the processing and a pause, so a code held in front of the camera prints once. A badge this
// desk printed before for the event is not printed again without asking.
class KAVRIN_APP_EXPORT QRScannerModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QRScannerModel)

public:
    using Registrations = RegistrationList;
    using RegistrationSource = std::function<std::optional<Registrations>()>;
    // Brings the list up to date before a code is called unknown; true when it did.
    using FreshLook = std::function<QCoro::Task<bool>()>;
    enum class Sound
    {
        Success,
        Error
    };

    QRScannerModel(RegistrationSource registrations, PrinterProvider &printers,
        PrintLogProvider &log, std::chrono::milliseconds pause = std::chrono::seconds(3),
        QObject *parent = nullptr);
    ~QRScannerModel() override;

    // Where the print flow shows its messages.
    void setContext(UiContextPtr context) { m_context = std::move(context); }
    void setFreshLook(FreshLook freshLook) { m_freshLook = std::move(freshLook); }
    // How its prints are logged: scans at the desk's scanner, or the kiosk's.
    void setSource(PrintRecord::Source source) { m_source = source; }

    bool isScanningEnabled() const { return m_scanningEnabled; }
    bool isProcessing() const { return m_processing; }

    // A code was read. Dropped, not queued, while a code is processed or the pause after it runs.
    QCoro::Task<> onDetection(QString text);
    // "Submit" of the manual entry: like a detection, with the lock and the pause.
    QCoro::Task<> submitManually(QString text);
    // Return in the manual entry: processed at once, without the lock and the pause.
    QCoro::Task<bool> processScannedData(QString text);
    // "Try Again", or "Cancel" of a reprint: the next code is read at once.
    void tryAgain();
    // "Print Again": the badge whose reprint was asked about prints, and the next code is read
    // at once. False when it did not print.
    QCoro::Task<bool> printAgain();
    // The app bar's "Refresh".
    void enableScanning();

    // The registration id a code carries: a JSON object's "id" (or "_id"), a link's "id" (or
    // "ticketId") parameter, or a plain text of 1 to 49 characters.
    static std::optional<QString> extractTicketId(const QString &text);

Q_SIGNALS:
    void errorDialogRequested(const QString &title, const QString &message);
    // The code names a badge printed before: "Print Again" or "Cancel".
    void reprintRequested(const QString &title, const QString &message);
    // Every code's outcome, as soon as it is known; also a reprint's.
    void scanned(const kavrin::app::ScanResult &result);
    void soundRequested(QRScannerModel::Sound sound);

private:
    QCoro::Task<bool> findRegistration(QString ticketId);
    QCoro::Task<bool> print(TicketRegistrationList registration);
    void fail(const QString &title, const QString &message);
    // The badge `preprint` printed in advance is handed over to `registration` now.
    void handOver(const TicketRegistrationList &registration, const PrintRecord &preprint);
    void report(ScanResult::Outcome outcome, const QString &code,
        std::optional<TicketRegistrationList> registration = std::nullopt);
    void setLocked(bool locked);

    RegistrationSource m_registrations;
    FreshLook m_freshLook;
    PrinterProvider &m_printers;
    PrintLogProvider &m_log;
    // The registration whose reprint is asked about.
    std::optional<TicketRegistrationList> m_reprint;
    // Its label still waiting in the printer's queue, when that is why it is asked about.
    std::optional<PrintRecord> m_reprintWaiting;
    const std::chrono::milliseconds m_pause;
    PrintRecord::Source m_source = PrintRecord::Source::Scan;
    UiContextPtr m_context;
    bool m_scanningEnabled = true;
    bool m_processing = false;
    // Counts the locks: a pause ends only its own lock, not one that "Try Again" and a later
    // code have put in its place.
    quint64 m_lock = 0;
};

} // namespace kavrin::app

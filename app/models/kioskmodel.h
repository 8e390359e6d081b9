#pragma once

#include "app/app_export.h"
#include "app/core/session/kioskpin.h"
#include "app/model/registrationlist.h"
#include "app/models/qrscannermodel.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace kavrin::app {

class PrintJobs;
class PrinterProvider;
class SessionProvider;

// What self-service check-in says and does, without its window: each scan's outcome in words an
// attendee reads, the welcome only while the printer really prints, the return to the scan
// prompt, and the kiosk closed for attendees once its session ended. The screen shows what this
// says and lends it the scanner.
class KAVRIN_APP_EXPORT KioskModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KioskModel)

public:
    struct Timing
    {
        // How long a welcome and a problem stay on screen.
        std::chrono::milliseconds welcome = std::chrono::seconds(4);
        std::chrono::milliseconds problem = std::chrono::seconds(6);
    };

    struct Message
    {
        enum class Tone
        {
            Welcome,
            Problem,
        };
        Tone tone = Tone::Problem;
        QString title;
        QString detail;
    };

    // Whether the desk can run the kiosk: an empty text when it can, else why not.
    static QString whyNot(
        const PrinterProvider &printers, const std::optional<RegistrationList> &registrations);

    // `jobs` may be none: then no printer problem is known. The scanner prints as the kiosk's.
    KioskModel(QRScannerModel &scanner, SessionProvider &session, PrinterProvider &printers,
        PrintJobs *jobs, QString pin, std::chrono::milliseconds lockout, Timing timing,
        QObject *parent = nullptr);
    ~KioskModel() override;

    // What staff type to leave.
    const std::shared_ptr<KioskPin> &pin() const { return m_pin; }
    // The message on screen; nothing while the scan prompt is.
    const std::optional<Message> &message() const { return m_message; }
    // The session ended under the kiosk: it prints nothing and sends attendees to the desk
    // until staff leave it with the PIN.
    bool isClosed() const { return m_closed; }
    // Looks at the session again (the screen was shown).
    void checkSession();

Q_SIGNALS:
    // The message changed: one to show, or none, for the scan prompt.
    void messageChanged();
    // The session ended: the scanner stops until staff leave.
    void closed();
    // A sound for the attendee that the scanner's print flow does not play.
    void soundRequested(kavrin::app::QRScannerModel::Sound sound);

private:
    void take(const ScanResult &result);
    QCoro::Task<> welcome(ScanResult result);
    void show(Message message, std::chrono::milliseconds forHowLong);
    void sendToDesk();
    void showPrompt();
    void closeForAttendees();

    QRScannerModel &m_scanner;
    SessionProvider &m_session;
    PrinterProvider &m_printers;
    PrintJobs *const m_jobs;
    const Timing m_timing;
    const std::shared_ptr<KioskPin> m_pin;
    // The event whose attendees the kiosk serves.
    const QString m_eventId;
    std::optional<Message> m_message;
    bool m_closed = false;
    // An attendee's welcome is on screen, their badge maybe not out yet.
    bool m_welcoming = false;
    QTimer m_back;
};

} // namespace kavrin::app

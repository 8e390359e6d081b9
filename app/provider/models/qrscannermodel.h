#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"
#include "app/provider/changenotifier.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace kavrin::app {

class PrinterProvider;

// What the scanner does with a code, wherever it came from (camera, handheld scanner, typed):
// find the registration it names and print its badge at once. After each code it takes no other
// for the processing and a pause, so a code held in front of the camera prints once.
class KAVRIN_APP_EXPORT QRScannerModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QRScannerModel)

public:
    using Registrations = QList<TicketRegistrationList>;
    using RegistrationSource = std::function<std::optional<Registrations>()>;
    enum class Sound
    {
        Success,
        Error
    };

    QRScannerModel(RegistrationSource registrations, PrinterProvider &printers,
        std::chrono::milliseconds pause = std::chrono::seconds(3), QObject *parent = nullptr);
    ~QRScannerModel() override;

    // Where the print flow shows its messages.
    void setContext(UiContextPtr context) { m_context = std::move(context); }

    bool isScanningEnabled() const { return m_scanningEnabled; }
    bool isProcessing() const { return m_processing; }

    // A code was read. Dropped, not queued, while a code is processed or the pause after it runs.
    QCoro::Task<> onDetection(QString text);
    // "Submit" of the manual entry: like a detection, with the lock and the pause.
    QCoro::Task<> submitManually(QString text);
    // Return in the manual entry: processed at once, without the lock and the pause.
    QCoro::Task<bool> processScannedData(QString text);
    // "Try Again": the next code is read at once.
    void tryAgain();
    // The app bar's "Refresh".
    void enableScanning();

    // The registration id a code carries: a JSON object's "id" (or "_id"), a link's "id" (or
    // "ticketId") parameter, or a plain text of 1 to 49 characters.
    static std::optional<QString> extractTicketId(const QString &text);

Q_SIGNALS:
    void errorDialogRequested(const QString &title, const QString &message);
    void soundRequested(QRScannerModel::Sound sound);

private:
    QCoro::Task<bool> findRegistration(QString ticketId);
    void fail(const QString &title, const QString &message);
    void setLocked(bool locked);

    RegistrationSource m_registrations;
    PrinterProvider &m_printers;
    const std::chrono::milliseconds m_pause;
    UiContextPtr m_context;
    bool m_scanningEnabled = true;
    bool m_processing = false;
    // Counts the locks: a pause ends only its own lock, not one that "Try Again" and a later
    // code have put in its place.
    quint64 m_lock = 0;
};

} // namespace kavrin::app

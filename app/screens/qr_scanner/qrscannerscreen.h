#pragma once

#include "app/app_export.h"
#include "app/screens/qr_scanner/scaninput.h"
#include "app/screens/qr_scanner/widgets/scanerrordialog.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace kavrin::app {

class RecentScans;
class ScanResultPanel;
class ScannerAppBar;
class ScannerPreview;
class StateRegistry;

// Prints an attendee's badge the moment the ticket's QR code is read: by the camera, by a
// handheld scanner that types the code, or as typed into the manual entry.
class KAVRIN_APP_EXPORT QRScannerScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QRScannerScreen)

public:
    // Staff stand at the desk: every code is read, the same one again too.
    using Options = ScanInput::Options;

    explicit QRScannerScreen(StateRegistry &registry, QWidget *parent = nullptr);
    QRScannerScreen(StateRegistry &registry, Options options, QWidget *parent = nullptr);
    ~QRScannerScreen() override;

    QRScannerModel &model() { return m_input.model(); }
    FrameDecoder &decoder() { return m_input.decoder(); }

private:
    QWidget *buildLoadingView();
    QWidget *buildErrorView();
    QWidget *buildScannerView();
    QWidget *buildResultColumn();
    void checkPermissionsAndInitialize();
    void initializeCamera();
    void rebuild();
    void showErrorDialog(const QString &title, const QString &message);
    void showReprintDialog(const QString &title, const QString &message);
    void showScanDialog(const QString &title, const QString &message,
        const ScanErrorDialog::Answers &answers, const std::function<void()> &primary,
        const std::function<void()> &secondary);
    // The entry for a ticket typed by hand, holding `typed` to mend.
    void showManualInputDialog(const QString &typed = {});
    void goBack();

    StateRegistry &m_registry;
    ScanInput m_input;

    bool m_checking = true;
    bool m_cameraReady = false;
    bool m_cameraError = false;
    QString m_errorMessage;
    // The camera failed while running.
    std::optional<QString> m_runtimeError;

    ScannerAppBar *m_appBar = nullptr;
    QStackedWidget *m_body = nullptr;
    QWidget *m_loadingView = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QWidget *m_errorView = nullptr;
    QLabel *m_errorMessageLabel = nullptr;
    QStackedWidget *m_scannerView = nullptr;
    ScannerPreview *m_preview = nullptr;
    QWidget *m_cameraErrorPanel = nullptr;
    QLabel *m_cameraErrorLabel = nullptr;
    QPointer<QWidget> m_dialog;
    // The ticket last typed by hand, while its outcome is awaited.
    std::optional<QString> m_typed;
    ScanResultPanel *m_result = nullptr;
    RecentScans *m_recent = nullptr;
};

} // namespace kavrin::app

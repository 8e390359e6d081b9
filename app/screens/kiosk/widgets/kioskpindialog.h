#pragma once

#include "app/core/session/kioskpin.h"
#include "app/screens/common/overlaydialog.h"

#include <chrono>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kavrin::app {

// The PIN of self-service mode: chosen by staff, typed twice, as the kiosk starts; asked for
// when staff want to leave it.
class KioskPinDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KioskPinDialog)

public:
    // "Start": staff choose a PIN of 4 to 8 digits.
    explicit KioskPinDialog(QWidget *window);
    // "Leave": `pin` checks what is typed; it is shared, so the prompt may outlive the kiosk
    // for a moment. The prompt gives up after `idle` without a key: an attendee who opened it
    // and walked away leaves no field that swallows the next scans.
    KioskPinDialog(std::shared_ptr<KioskPin> pin, std::chrono::milliseconds idle, QWidget *window);
    ~KioskPinDialog() override;

Q_SIGNALS:
    void chosen(const QString &pin);
    // The right PIN was given.
    void unlocked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *pinField(const QString &name, const QString &caption, QWidget *body);
    void build(const QString &title, const QString &text, const QString &action);
    void choose();
    void tryToLeave();
    void showLocked();
    void say(const QString &text);

    std::shared_ptr<KioskPin> m_pin;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_action = nullptr;
    QTimer *m_unlock = nullptr;
    QTimer *m_idle = nullptr;
};

} // namespace kavrin::app

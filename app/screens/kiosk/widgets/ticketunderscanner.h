#pragma once

#include <QWidget>

namespace kavrin::app {

// A ticket with its QR code held under a handheld scanner's beam: what an attendee does when the
// kiosk has no camera.
class TicketUnderScanner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketUnderScanner)

public:
    explicit TicketUnderScanner(QWidget *parent = nullptr);
    ~TicketUnderScanner() override;

    QSize sizeHint() const override { return QSize(320, 260); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kavrin::app

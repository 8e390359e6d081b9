#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QFrame>

namespace kavrin::app {

// One attendee's registration drawn as a badge: name and designation on the header, the
// details that are there, the ticket, and a QR code of the registration id.
class KAVRIN_APP_EXPORT BadgeCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeCard)

public:
    explicit BadgeCard(const TicketRegistrationList &registration, QWidget *parent = nullptr);
    ~BadgeCard() override;

    // The registration id, or "N/A": nothing else goes into the code.
    static QString generateQRData(const TicketRegistrationList &registration);

private:
    QWidget *buildHeader(const TicketRegistrationList &registration);
    QWidget *buildDetails(const TicketRegistrationList &registration);
    QWidget *buildQrPanel(const TicketRegistrationList &registration);
};

} // namespace kavrin::app

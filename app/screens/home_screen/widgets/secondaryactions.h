/*
 * Declares the row of secondary buttons and hands each one out, so that the code using the row can
 * connect to it.
 */
#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

class HomeActionButton;
// Sync, Printer, Print Badges, Add Member, Export Check-ins, Self-Service Mode and Logout in one
// light box.
class KAVRIN_APP_EXPORT SecondaryActions final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondaryActions)

public:
    explicit SecondaryActions(QWidget *parent = nullptr);
    ~SecondaryActions() override;

    // The buttons returned here and below are children of this widget: they live as long as it
    // does, and callers must not delete them.
    HomeActionButton *syncItem() const { return m_sync; }
    HomeActionButton *printerItem() const { return m_printer; }
    HomeActionButton *printBadgesItem() const { return m_printBadges; }
    HomeActionButton *addMemberItem() const { return m_addMember; }
    HomeActionButton *exportItem() const { return m_export; }
    HomeActionButton *selfServiceItem() const { return m_selfService; }
    HomeActionButton *logoutItem() const { return m_logout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Set once in the constructor. The declaration order is also the order in which the buttons
    // are created, which Qt takes as the default tab order.
    HomeActionButton *m_sync;
    HomeActionButton *m_printer;
    HomeActionButton *m_printBadges;
    HomeActionButton *m_addMember;
    HomeActionButton *m_export;
    HomeActionButton *m_selfService;
    HomeActionButton *m_logout;
};

} // namespace kavrin::app

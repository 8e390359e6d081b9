#pragma once

#include <QWidget>

class QComboBox;

namespace kavrin::app {

class AddTicketRegistrationProvider;

// "Ticket": the event's ticket types, disabled with "Loading tickets..." while they load.
class TicketDropdown final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketDropdown)

public:
    explicit TicketDropdown(AddTicketRegistrationProvider &members, QWidget *parent = nullptr);
    ~TicketDropdown() override;

    QComboBox *comboBox() const { return m_combo; }

private:
    void refresh();

    AddTicketRegistrationProvider &m_members;
    QComboBox *m_combo;
};

} // namespace kavrin::app

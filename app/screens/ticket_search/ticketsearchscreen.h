#pragma once

#include "app/app_export.h"
#include "app/models/ticketsearchmodel.h"

#include <QWidget>

#include <chrono>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;

namespace kavrin::app {

class SearchStatusView;
class StateRegistry;
class TicketRegistrationProvider;

// Finds an attendee among the current event's registrations by part of the name, the phone
// number or the ticket number, as the desk types, and opens the attendee's badge.
class KAVRIN_APP_EXPORT TicketSearchScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketSearchScreen)

public:
    explicit TicketSearchScreen(StateRegistry &registry,
        std::chrono::milliseconds wait = std::chrono::milliseconds(300), QWidget *parent = nullptr);
    ~TicketSearchScreen() override;

    const TicketSearchModel &model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildSearchField();
    void onSearchChanged(const QString &text);
    void rebuild();
    void openResult(int row);

    StateRegistry &m_registry;
    TicketRegistrationProvider &m_registrations;
    TicketSearchModel m_model;

    QLineEdit *m_field = nullptr;
    QToolButton *m_clear = nullptr;
    QStackedWidget *m_area = nullptr;
    SearchStatusView *m_status = nullptr;
    QWidget *m_resultsPage = nullptr;
    QLabel *m_count = nullptr;
    QListView *m_list = nullptr;
};

} // namespace kavrin::app

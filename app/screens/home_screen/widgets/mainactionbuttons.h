#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

class HomeActionButton;
// The two large cards: scan a ticket, search the tickets.
class KAVRIN_APP_EXPORT MainActionButtons final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainActionButtons)

public:
    explicit MainActionButtons(QWidget *parent = nullptr);
    ~MainActionButtons() override;

    HomeActionButton *scanCard() const { return m_scan; }
    HomeActionButton *searchCard() const { return m_search; }

private:
    HomeActionButton *m_scan;
    HomeActionButton *m_search;
};

} // namespace kavrin::app

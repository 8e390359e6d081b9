#pragma once

#include "app/app_export.h"

#include <QWidget>

class QToolButton;

namespace kavrin::app {

// The bar over the search and the badge: back, the logo, and "Setup Printer".
class KAVRIN_APP_EXPORT BadgeAppBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeAppBar)

public:
    explicit BadgeAppBar(QWidget *parent = nullptr);
    ~BadgeAppBar() override;

    QToolButton *backButton() const { return m_back; }

private:
    QToolButton *m_back;
};

} // namespace kavrin::app

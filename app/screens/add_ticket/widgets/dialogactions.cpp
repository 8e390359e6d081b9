/*
 * Places the two buttons side by side at equal width and switches both together when a post starts
 * or ends; the clicks are left for the owner to connect through the accessors.
 */
#include "app/screens/add_ticket/widgets/dialogactions.h"

#include "app/screens/common/busybutton.h"

#include <QHBoxLayout>

namespace kavrin::app {

DialogActions::DialogActions(QWidget *parent)
    : QWidget(parent)
    , m_cancel(new QPushButton(tr("Cancel"), this))
    , m_submit(new BusyButton(tr("Add Member"), Qt::white, this, 10))
{
    m_cancel->setObjectName(QStringLiteral("secondaryButton"));
    m_submit->setObjectName(QStringLiteral("primaryButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (QPushButton *button : { m_cancel, static_cast<QPushButton *>(m_submit) }) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(48);
        // A push button inside a QDialog is auto-default unless told otherwise, and Return in a
        // text field could then click it.
        button->setAutoDefault(false);
        layout->addWidget(button, 1);
    }
}

DialogActions::~DialogActions() = default;

void DialogActions::setBusy(bool busy)
{
    m_cancel->setEnabled(!busy);
    m_submit->setBusy(busy);
}

} // namespace kavrin::app

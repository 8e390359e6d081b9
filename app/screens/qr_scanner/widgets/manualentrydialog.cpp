/*
 * Builds a dialog around one text field and reports the typed text through one of two signals, so
 * that the receiver can tell a click from the Return key. A click on "Submit" ends in submitted(),
 * Return in the field in entered(). Both ways read the field, leave the dialog open if it is
 * empty, and otherwise close it with accept() before the signal goes out.
 */
#include "app/screens/qr_scanner/widgets/manualentrydialog.h"

#include "app/screens/common/styledlabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

ManualEntryDialog::ManualEntryDialog(bool submitEnabled, QWidget *window, const QString &typed)
    : OverlayDialog(window, 440)
    , m_field(new QLineEdit)
{
    setObjectName(QStringLiteral("manualEntryDialog"));
    setWindowTitle(tr("Enter Ticket ID"));
    setAccessibleName(tr("Enter Ticket ID"));
    useStandardStyle();
    setHeader(styledLabel(tr("Enter Ticket ID"), card(),
        { .scale = 1.35, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(styledLabel(tr("Please enter the ticket ID manually:"), body));
    auto *caption = styledLabel(tr("Ticket ID"), body, { .weight = QFont::DemiBold });
    caption->setBuddy(m_field);
    column->addWidget(caption);
    m_field->setObjectName(QStringLiteral("ticketIdLineEdit"));
    m_field->setPlaceholderText(tr("Enter ticket ID here..."));
    m_field->setAccessibleName(tr("Ticket ID"));
    m_field->setText(typed);
    m_field->selectAll();
    column->addWidget(m_field);
    setBody(body);

    // Return belongs to the field, which has its own meaning for it.
    auto *submit = setCancelAndAction(tr("Submit"));
    // Only the button is held back: Return in the field still emits entered() while "Submit" is
    // disabled.
    submit->setEnabled(submitEnabled);

    connect(submit, &QPushButton::clicked, this, [this] {
        const QString text = m_field->text();
        if (text.isEmpty())
            return;
        accept();
        Q_EMIT submitted(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        const QString text = m_field->text();
        if (text.isEmpty())
            return;
        accept();
        Q_EMIT entered(text);
    });
}

ManualEntryDialog::~ManualEntryDialog() = default;

void ManualEntryDialog::showEvent(QShowEvent *event)
{
    OverlayDialog::showEvent(event);
    // Done at each show, once the base class has handled the event, so that typing goes straight
    // into the field and replaces the text selected in the constructor.
    m_field->setFocus();
}

} // namespace kavrin::app

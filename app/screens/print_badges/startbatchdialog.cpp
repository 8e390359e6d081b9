/*
 * Fills in the texts and object names of a ConfirmDialog and adds no behaviour of its own;
 * PrintBadgesScreen::start opens it and begins the batch when it is accepted.
 */
#include "app/screens/print_badges/startbatchdialog.h"

#include <QLocale>

namespace kavrin::app {

// The count is formatted by the locale: 1200 reads "1,200" in US English.
StartBatchDialog::StartBatchDialog(int badges, const QString &queue, QWidget *parent)
    : ConfirmDialog(
        { .objectName = QStringLiteral("startBatchDialog"),
            .title = tr("Print %1 badges?").arg(QLocale().toString(badges)),
            .message = tr("They go to %1 a few dozen at a time. Cancel stops the batch between "
                          "them.")
                           .arg(queue),
            .cancel = tr("Cancel"),
            .confirm = tr("Start Printing"),
            .confirmObjectName = QStringLiteral("confirmStartButton"),
            .destructive = false },
        parent)
{ }

StartBatchDialog::~StartBatchDialog() = default;

} // namespace kavrin::app

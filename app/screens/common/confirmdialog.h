#pragma once

#include "app/app_export.h"

#include <QDialog>

namespace kavrin::app {

// A question before a step that is not easily undone: a title, a line of plain text, and Cancel
// (the default, so that Return does nothing rash) beside the button that goes ahead.
class KAVRIN_APP_EXPORT ConfirmDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfirmDialog)

public:
    struct Texts
    {
        QString objectName;
        QString title;
        // Shown as typed: it may name a queue or a person.
        QString message;
        QString cancel;
        QString confirm;
        QString confirmObjectName;
        // The button that goes ahead is red, as for a logout, rather than the primary blue.
        bool destructive = false;
    };

    ConfirmDialog(const Texts &texts, QWidget *parent = nullptr);
    ~ConfirmDialog() override;
};

} // namespace kavrin::app

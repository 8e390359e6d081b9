#pragma once

#include "app/app_export.h"

#include "app/screens/common/overlaydialog.h"

namespace kavrin::app {

// A question before a step that is not easily undone, on the app's card over the window: a
// title, a line of plain text, and Cancel beside the button that goes ahead. Return goes ahead,
// as the filled button says, unless going ahead is destructive (Logout): then Return cancels.
class KAVRIN_APP_EXPORT ConfirmDialog : public OverlayDialog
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
        // A second way ahead, between Cancel and `confirm`, when there is one: it ends the
        // dialog with `Alternative`.
        QString alternative = {};
        QString alternativeObjectName = {};
    };
    // What the dialog ends with when the second way ahead was chosen.
    static constexpr int Alternative = 2;

    // `window` is the window the card is drawn over.
    ConfirmDialog(const Texts &texts, QWidget *window);
    ~ConfirmDialog() override;
};

} // namespace kavrin::app

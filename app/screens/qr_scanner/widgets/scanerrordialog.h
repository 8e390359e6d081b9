#pragma once

#include "app/screens/common/overlaydialog.h"

namespace kavrin::app {

// Why a scanned code printed nothing, with the two answers the scanner offers ("Try Again" and
// "Go Back", or "Print Again" and "Cancel" for a badge printed before).
class ScanErrorDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanErrorDialog)

public:
    struct Answers
    {
        QString primary;
        QString secondary;
        // Return presses the secondary answer rather than the primary one.
        bool secondaryIsDefault = false;
    };

    ScanErrorDialog(
        const QString &title, const QString &message, QWidget *window, const Answers &answers);
    ~ScanErrorDialog() override;

Q_SIGNALS:
    void primaryChosen();
    void secondaryChosen();
};

} // namespace kavrin::app

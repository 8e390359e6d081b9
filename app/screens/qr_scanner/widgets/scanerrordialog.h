#pragma once

#include "app/screens/common/overlaydialog.h"

namespace kavrin::app {

// Why a scanned code printed nothing, with two answers: "Try Again" and "Go Back" unless told
// otherwise.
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

    // "Try Again" and "Go Back".
    ScanErrorDialog(const QString &title, const QString &message, QWidget *window);
    ScanErrorDialog(
        const QString &title, const QString &message, QWidget *window, const Answers &answers);
    ~ScanErrorDialog() override;

Q_SIGNALS:
    void primaryChosen();
    void secondaryChosen();
};

} // namespace kavrin::app

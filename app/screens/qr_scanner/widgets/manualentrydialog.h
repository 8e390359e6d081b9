#pragma once

#include "app/screens/common/overlaydialog.h"

class QLineEdit;

namespace kavrin::app {

// A ticket id typed by hand, for a code the camera cannot read.
class ManualEntryDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManualEntryDialog)

public:
    // "Submit" stays disabled when the scanner is busy with a code as the dialog opens. `typed`
    // is what was typed before, selected, so that staff mend it or type over it.
    ManualEntryDialog(bool submitEnabled, QWidget *window, const QString &typed = {});
    ~ManualEntryDialog() override;

Q_SIGNALS:
    // "Submit": processed with the scanner's lock and pause.
    void submitted(const QString &ticketId);
    // Return in the field: processed at once.
    void entered(const QString &ticketId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_field;
};

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QAction;

namespace kavrin::app {

// A labelled single-line field with a lock at its start, a show/hide toggle at its end and
// room for a validation message under it.
class KAVRIN_APP_EXPORT CustomTextField final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomTextField)

public:
    CustomTextField(const QString &label, const QString &hint, QWidget *parent = nullptr);
    ~CustomTextField() override;

    QLineEdit *lineEdit() const { return m_edit; }
    void setObscured(bool obscured);
    void setMessage(const std::optional<QString> &message);

Q_SIGNALS:
    void toggleObscureRequested();

private:
    void restyle();

    QLineEdit *m_edit;
    QAction *m_toggle;
    QLabel *m_message;
    bool m_hasError = false;
};

} // namespace kavrin::app

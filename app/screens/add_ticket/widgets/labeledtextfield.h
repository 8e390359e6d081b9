#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace kavrin::app {

// A label over a text field, with the field's validation message under it once the form is
// submitted.
class LabeledTextField final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabeledTextField)

public:
    using Validator = std::function<std::optional<QString>(const std::optional<QString> &)>;

    LabeledTextField(
        const QString &label, Validator validator, const QString &hint, QWidget *parent = nullptr);
    ~LabeledTextField() override;

    QLineEdit *field() const { return m_field; }
    // Runs the validator and shows its message; true when there is none.
    bool validate();
    QString message() const;

private:
    Validator m_validator;
    QLineEdit *m_field;
    QLabel *m_message;
};

} // namespace kavrin::app

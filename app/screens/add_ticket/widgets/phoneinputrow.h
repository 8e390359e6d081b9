#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrin::app {

// "Mobile Number": the telephone country, which opens the country list, joined to a field that
// takes digits only.
class PhoneInputRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhoneInputRow)

public:
    explicit PhoneInputRow(QWidget *parent = nullptr);
    ~PhoneInputRow() override;

    void setCountry(const QString &flag, const QString &dialCode);
    QPushButton *countryButton() const { return m_country; }
    QLineEdit *field() const { return m_field; }
    bool validate();
    QString message() const;

Q_SIGNALS:
    void countryRequested();

private:
    QPushButton *m_country;
    QLineEdit *m_field;
    QLabel *m_message;
};

} // namespace kavrin::app

/*
 * Combines a country button and a number field into one bordered input with an error label below.
 * The field's validator strips everything but digits as text arrives, while validate applies the
 * form's own rule when the owner asks. The row does not choose a country itself: a click on the
 * button is passed on as countryRequested, and the owner answers by calling setCountry.
 */
#include "app/screens/add_ticket/widgets/phoneinputrow.h"

#include "app/core/utils/appformhelpers.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace kavrin::app {
namespace {

// Keeps the decimal digits of whatever is typed or pasted: "98-76" becomes "9876".
class DigitsOnly final : public QValidator
{
public:
    using QValidator::QValidator;

    // Rewrites the input in place and accepts the result, so a pasted number is cleaned rather
    // than refused. An empty result is accepted too; whether a number is good enough is decided
    // later by PhoneInputRow::validate.
    State validate(QString &input, int &position) const override
    {
        QString digits;
        int kept = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            // The range is compared directly because QChar::isDigit would also let through the
            // decimal digits of other scripts.
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                digits += c;
                // Only digits left of the cursor count towards its new place. In "98-76" with the
                // cursor at 3, just after the dash, two digits were kept, so it lands at 2 in
                // "9876".
                if (i < position)
                    ++kept;
            }
        }
        input = digits;
        position = kept;
        return Acceptable;
    }
};

} // namespace

PhoneInputRow::PhoneInputRow(QWidget *parent)
    : QWidget(parent)
    , m_country(new QPushButton(this))
    , m_field(new QLineEdit(this))
    , m_message(styledLabel(QString(), this,
          { .pixelSize = 12,
              .color = QColor::fromRgba(ColorClass::error),
              .objectName = QStringLiteral("messageLabel") }))
{
    auto *caption = styledLabel(tr("Mobile Number"), this, { .weight = QFont::DemiBold });
    caption->setBuddy(m_field);
    const QString border = ColorClass::css(ColorClass::strokeSoft);
    const QString primary = ColorClass::css(ColorClass::primaryBase);
    m_country->setObjectName(QStringLiteral("countryButton"));
    m_country->setCursor(Qt::PointingHandCursor);
    m_country->setMinimumHeight(50);
    // The button has no right border, so the field's left border serves as the single line between
    // them.
    m_country->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-right: none;"
                       " border-top-left-radius: 10px; border-bottom-left-radius: 10px;"
                       " background: white; color: %2; padding: 0 12px; font-size: 15px; }"
                       "QPushButton:focus { border: 2px solid %3; }")
            .arg(border, ColorClass::css(ColorClass::textMain), primary));
    m_field->setObjectName(QStringLiteral("mobileLineEdit"));
    m_field->setPlaceholderText(tr("Enter mobile number"));
    m_field->setAccessibleName(tr("Mobile Number"));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    // QLineEdit does not take ownership of a validator, so the field is made its parent to have it
    // deleted along with the field.
    m_field->setValidator(new DigitsOnly(m_field));
    m_field->setMinimumHeight(50);
    // On focus the border grows from 1 to 2 pixels and the side padding shrinks from 12 to 11.
    // Both add up to 13, so the text does not shift.
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-top-right-radius: 10px;"
                       " border-bottom-right-radius: 10px; padding: 0 12px; background: white;"
                       " color: %2; }"
                       "QLineEdit:focus { border: 2px solid %3; padding: 0 11px; }")
            .arg(border, ColorClass::css(ColorClass::textMain), primary));
    m_message->hide();

    auto *row = new QHBoxLayout;
    // With no spacing the two halves touch and look like one control, each rounding only its outer
    // corners.
    row->setSpacing(0);
    row->addWidget(m_country);
    row->addWidget(m_field, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(caption);
    layout->addLayout(row);
    layout->addWidget(m_message);
    // The click is forwarded signal to signal, which keeps the picker out of this widget.
    connect(m_country, &QPushButton::clicked, this, &PhoneInputRow::countryRequested);
}

PhoneInputRow::~PhoneInputRow() = default;

void PhoneInputRow::setCountry(const QString &flag, const QString &dialCode)
{
    // The dialling code as stored, with its "+": "+49".
    m_country->setText(flag + QStringLiteral("  ") + dialCode + QStringLiteral("  \u25BE"));
    // The button's text holds a flag and an arrow, so assistive tools get a plain name with the
    // code instead.
    m_country->setAccessibleName(tr("Country code %1").arg(dialCode));
    m_country->setToolTip(tr("Choose the telephone country"));
}

bool PhoneInputRow::validate()
{
    // Only the digits in the field are checked; the dialling code on the button is not part of the
    // text passed on.
    const std::optional<QString> problem = AppFormHelpers::validateMobile(m_field->text());
    m_message->setText(problem.value_or(QString()));
    m_message->setVisible(problem.has_value());
    // The problem is also set as the field's description for screen readers, and cleared again
    // once the number passes.
    m_field->setAccessibleDescription(problem.value_or(QString()));
    return !problem;
}

QString PhoneInputRow::message() const
{
    return m_message->isVisible() ? m_message->text() : QString();
}

} // namespace kavrin::app

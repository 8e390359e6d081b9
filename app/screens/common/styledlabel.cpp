/*
 * Builds the small widgets, fonts and tooltip texts that screens share, with no state kept between
 * calls. A widget is created under the parent passed in, which then owns it; with a null parent
 * the caller has to place it in a layout or delete it. sectionHeading() is put together from
 * iconLabel() and styledLabel(), so a change to either also changes the headings.
 */
#include "app/screens/common/styledlabel.h"

#include "app/screens/common/colorclass.h"

#include <QHBoxLayout>
#include <QTextDocument>

namespace kavrin::app {

QLabel *styledLabel(const QString &text, QWidget *parent, const LabelStyle &style)
{
    auto *label = new QLabel(text, parent);
    // Names, codes, queue names and backend messages are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    if (!style.objectName.isEmpty())
        label->setObjectName(style.objectName);
    QFont font = label->font();
    // A pixel size wins over the scale, which multiplies the inherited point size: 1.1 turns 10 pt
    // into 11 pt. At 1.0 the size is not touched, which also spares a font set in pixels, whose
    // pointSizeF() is -1.
    if (style.pixelSize > 0)
        font.setPixelSize(style.pixelSize);
    else if (!qFuzzyCompare(style.scale, 1.0))
        font.setPointSizeF(font.pointSizeF() * style.scale);
    font.setWeight(style.weight);
    label->setFont(font);
    // name() writes #rrggbb, so an alpha value in the colour is dropped and the text is opaque.
    if (style.color.isValid())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    if (style.alignment)
        label->setAlignment(style.alignment);
    return label;
}

QString plainToolTip(const QString &text)
{
    // A tooltip that looks like markup is drawn as markup: such a text goes escaped, as rich
    // text that shows its characters.
    if (!Qt::mightBeRichText(text))
        return text;
    // pre-wrap keeps line breaks and runs of spaces, which rich text would otherwise collapse.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped()
        + QStringLiteral("</p>");
}

QFont sizedFont(QFont font, int pixelSize, QFont::Weight weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QToolButton *iconToolButton(Icons::Kind kind, const QColor &color, const QString &tip,
    const QString &objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(Icons::icon(kind, color, 24));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    // The button is larger than its 24-unit icon, which leaves 8 units on each side that also take
    // clicks.
    button->setFixedSize(40, 40);
    return button;
}

QLabel *iconLabel(Icons::Kind kind, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(Icons::icon(kind, color, size).pixmap(size, size));
    label->setFixedSize(size, size);
    label->setAccessibleName(QString());
    return label;
}

QWidget *sectionHeading(const QString &text, std::optional<Icons::Kind> icon, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (icon)
        layout->addWidget(iconLabel(*icon, QColor::fromRgba(ColorClass::primaryBase), 20, row));
    layout->addWidget(styledLabel(text, row, { .scale = 1.1, .weight = QFont::DemiBold }));
    layout->addStretch(1);
    return row;
}

} // namespace kavrin::app

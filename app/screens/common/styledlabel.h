#pragma once

#include "app/screens/common/icons.h"

#include <QFont>
#include <QLabel>
#include <QToolButton>

#include <optional>

namespace kavrin::app {

// How a label's text looks. A size of 0 keeps the inherited one; an invalid colour keeps the
// inherited colour (or the style sheet's).
struct LabelStyle
{
    qreal scale = 1.0;
    int pixelSize = 0;
    QFont::Weight weight = QFont::Normal;
    QColor color = {};
    Qt::Alignment alignment = {};
    QString objectName = {};
};

QLabel *styledLabel(const QString &text, QWidget *parent, const LabelStyle &style = {});

// A tooltip that shows `text` as typed, also when it looks like markup.
QString plainToolTip(const QString &text);

// `font` at `pixelSize` pixels and `weight`, for text a widget paints itself.
QFont sizedFont(QFont font, int pixelSize, QFont::Weight weight);

// A 40-unit round button showing only an icon; its tooltip is also its accessible name.
QToolButton *iconToolButton(Icons::Kind kind, const QColor &color, const QString &tip,
    const QString &objectName, QWidget *parent);

// An icon drawn at `size`, as a label that is only decoration.
QLabel *iconLabel(Icons::Kind kind, const QColor &color, int size, QWidget *parent);

// A section's title, with an icon in primaryBase before it when there is one.
QWidget *sectionHeading(const QString &text, std::optional<Icons::Kind> icon, QWidget *parent);

} // namespace kavrin::app

/*
 * Wraps text by hand and paints it line by line. layoutLines is the shared core: heightForWidth
 * counts its lines, paintEvent draws them and resizeEvent looks at the last one to decide on a
 * tooltip. Because they all use the same breaks, the height asked for fits what is drawn at that
 * width.
 */
#include "app/screens/common/elidedlabel.h"

#include "app/core/utils/showntext.h"

#include "app/screens/common/styledlabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace kavrin::app {

// At least one line is kept, so `m_maxLines - 1` in layoutLines is a valid index of the last line.
ElidedLabel::ElidedLabel(int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_maxLines(qMax(1, maxLines))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::setText(const QString &text)
{
    m_text = shownText(text);
    setAccessibleName(m_text);
    // The size hints depend on the text, so the parent layout has to ask for them again; a repaint
    // alone would keep the old height.
    updateGeometry();
    update();
}

void ElidedLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QStringList ElidedLabel::layoutLines(int width) const
{
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    const QFontMetrics metrics(font());
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just its own wrapped part, and
        // elides that to the width. With two lines, the first is a normal wrapped line and the
        // second holds everything after it. simplified() turns line breaks in the rest into spaces
        // so that it stays on one line.
        if (lines.size() == m_maxLines - 1) {
            lines.append(metrics.elidedText(
                m_text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int ElidedLabel::heightForWidth(int width) const
{
    // Empty text has no lines but still takes the height of one.
    const int count = qMax(1, int(layoutLines(width).size()));
    return count * QFontMetrics(font()).lineSpacing();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Asks for the width of the text on a single line, up to 400, and then for the height that
    // this width needs.
    const int width = qMin(metrics.horizontalAdvance(m_text), 400);
    return QSize(width, heightForWidth(qMax(width, 1)));
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(20, QFontMetrics(font()).lineSpacing());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = 0;
    const QStringList lines = layoutLines(width());
    for (const QString &line : lines) {
        painter.drawText(
            QRect(0, y, width(), metrics.lineSpacing()), int(m_alignment | Qt::AlignVCenter), line);
        y += metrics.lineSpacing();
    }
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QStringList lines = layoutLines(width());
    // elidedText ends a shortened line with U+2026, so the last character tells whether text was
    // left out.
    const bool cut = !lines.isEmpty() && lines.constLast().endsWith(QChar(0x2026));
    setToolTip(cut ? plainToolTip(m_text) : QString());
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

// Text wrapped onto at most `maxLines` lines, the last cut with an ellipsis when the text is
// longer. The whole text stays its accessible name and, when cut, its tooltip.
class KAVRIN_APP_EXPORT ElidedLabel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)

public:
    explicit ElidedLabel(int maxLines = 1, QWidget *parent = nullptr);
    ~ElidedLabel() override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The lines as drawn at `width`, the last one cut when needed.
    QStringList layoutLines(int width) const;

    QString m_text;
    int m_maxLines;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace kavrin::app

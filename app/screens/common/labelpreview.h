#pragma once

#include "printing/labellayout.h"

#include <QWidget>

namespace kavrin::app {

// A label as it will print, at its real proportions, drawn from the same layout the printer is
// sent, on a soft shadowed card.
class LabelPreview final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabelPreview)

public:
    explicit LabelPreview(QWidget *parent = nullptr);
    ~LabelPreview() override;

    void setLabel(LabelLayout label, const QString &sizeText);
    const LabelLayout &label() const { return m_label; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF labelRect() const;

    LabelLayout m_label;
};

} // namespace kavrin::app

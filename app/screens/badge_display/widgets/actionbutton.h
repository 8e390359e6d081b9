#pragma once

#include "app/screens/common/icons.h"

#include <QAbstractButton>

namespace kavrin::app {

// A full-width button of the print panel: an icon square, then a title over a subtitle.
class ActionButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionButton)

public:
    enum class Style
    {
        Primary,
        Secondary
    };

    ActionButton(const QString &title, const QString &subtitle, Icons::Kind icon, Style style,
        QWidget *parent = nullptr);
    ~ActionButton() override;

    QString subtitle() const { return m_subtitle; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_subtitle;
    Icons::Kind m_icon;
    Style m_style;
    bool m_hovered = false;
};

} // namespace kavrin::app

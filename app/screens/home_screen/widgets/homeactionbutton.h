#pragma once

#include "app/app_export.h"
#include "app/screens/common/icons.h"

#include <QAbstractButton>

class QGraphicsDropShadowEffect;
class QVariantAnimation;

namespace kavrin::app {

class ActivitySpinner;

// A card or a small item of the home screen. On hover it grows by up to 5 % and its shadow
// deepens over 200 ms; it is a real button, so it takes the keyboard focus and Space.
class KAVRIN_APP_EXPORT HomeActionButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeActionButton)

public:
    enum class Style
    {
        ScanCard,
        SearchCard,
        Item
    };

    HomeActionButton(Style style, Icons::Kind icon, const QString &title, const QString &subtitle,
        QWidget *parent = nullptr);
    ~HomeActionButton() override;

    Style style() const { return m_style; }
    // The hover animation's value, 0 at rest and 1 fully hovered.
    qreal hoverProgress() const { return m_progress; }
    // An item that is busy shows a ring in place of its icon.
    void setBusy(bool busy);

    QSize sizeHint() const override;
    // An item is as wide as its longest word, which is never cut.
    QSize minimumSizeHint() const override;
    // An item's label wraps: it says how tall it must be at a width.
    bool hasHeightForWidth() const override { return m_style == Style::Item; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyProgress(qreal t);

    Style m_style;
    Icons::Kind m_icon;
    QString m_title;
    QString m_subtitle;
    qreal m_progress = 0;
    bool m_busy = false;
    QVariantAnimation *m_animation;
    QGraphicsDropShadowEffect *m_shadow;
    ActivitySpinner *m_spinner = nullptr;
};

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"

#include <QDialog>

class QFrame;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kavrin::app {

// A dialog drawn as a white card over a dimmed window: a click on the dimmed part closes it.
// The card is 90 % of the window's width up to its maximum width, grows with its body up to 80 %
// of the window's height, and only then scrolls the body; header and actions stay in view.
class KAVRIN_APP_EXPORT OverlayDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverlayDialog)

public:
    OverlayDialog(QWidget *window, int maxWidth);
    ~OverlayDialog() override;

protected:
    QFrame *card() const { return m_card; }
    // Each is placed once; the body goes into the scrolling part.
    void setHeader(QWidget *header);
    void setBody(QWidget *body);
    void setActions(QWidget *actions);
    // The usual actions: "Cancel", which rejects, and `action` beside it, which is returned.
    // Neither is a default button: Return belongs to the dialog's fields.
    QPushButton *setCancelAndAction(const QString &action);
    // After the body or the actions changed what they show.
    void fitBody();
    // The plain look: a white card, dark text, "primaryButton" filled, "secondaryButton"
    // outlined, line edits with a border.
    void useStandardStyle();

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToWindow();

    const int m_maxWidth;
    QFrame *m_card = nullptr;
    QVBoxLayout *m_cardLayout = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_actions = nullptr;
};

} // namespace kavrin::app

#pragma once

#include <QAbstractButton>

namespace kavrin::app {

// Whether a printer setup was saved in this run, green or orange; a press opens the setup.
class PrinterStatusBox final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterStatusBox)

public:
    explicit PrinterStatusBox(QWidget *parent = nullptr);
    ~PrinterStatusBox() override;

    void setReady(bool ready);
    bool isReady() const { return m_ready; }
    QString message() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect messageRect(int width) const;

    bool m_ready = false;
};

} // namespace kavrin::app

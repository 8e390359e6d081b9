#pragma once

#include <QImage>
#include <QWidget>

namespace kavrin::app {

// The camera picture, cropped to cover the view, with the scanner's frame over it and the
// prompt near the bottom.
class ScannerPreview final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScannerPreview)

public:
    explicit ScannerPreview(QWidget *parent = nullptr);
    ~ScannerPreview() override;

    void setPicture(const QImage &picture);
    void setPrompt(const QString &prompt);
    QString prompt() const { return m_prompt; }

Q_SIGNALS:
    void resized(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_picture;
    QString m_prompt;
};

} // namespace kavrin::app

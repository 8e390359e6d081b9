#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// What a USB handheld scanner does: the code's keys into whatever has the focus (else
// `fallback`), `gap` milliseconds apart, then Return.
inline void typeCode(QWidget *fallback, const QString &code, int gap = 0)
{
    const auto target = [fallback] {
        return QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    };
    for (const QChar c : code) {
        QTest::keyClick(target(), c.toLatin1());
        if (gap > 0)
            QTest::qWait(gap);
    }
    QTest::keyClick(target(), Qt::Key_Return);
}

} // namespace testsupport

#pragma once

#include "app/core/utils/uicontext.h"

#include <QStringList>

namespace testsupport {

// Stands in for the screen that started an operation: records what it would have shown.
class RecordingContext final : public kavrin::app::UiContext
{
public:
    bool isMounted() const override { return mounted; }
    void showSnackBar(const QString &message) override { messages.append(message); }
    void replaceWith(Page page) override
    {
        pages.append(page);
        if (page == Page::Splash)
            ++splashReplacements;
    }

    bool mounted = true;
    QStringList messages;
    int splashReplacements = 0;
    QList<Page> pages;
};

// Collects the debug log while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                         const QString &message) { s_lines.append(message); });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    bool contains(const QString &line) const { return s_lines.contains(line); }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

} // namespace testsupport

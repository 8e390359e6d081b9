#pragma once

#include <QGuiApplication>

namespace fuzzsupport {

// Pictures are decoded through the application's image plug-ins: one application, off screen,
// for the whole run, made at the first input.
inline void needGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static const QGuiApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(application);
}

} // namespace fuzzsupport

#pragma once

#include "app/app_export.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace kavrin::app {

// The language the desk speaks. Volunteers get the system's language, or the one the settings
// name (KAVRIN_LANGUAGE: "de", "fr_CA", "en") when a desk's system speaks another.
// One for the run, the Desk's: it holds the translators it installed, and takes them out when it
// goes.
class KAVRIN_APP_EXPORT DeskLanguage
{
    Q_DISABLE_COPY_MOVE(DeskLanguage)

public:
    DeskLanguage();
    ~DeskLanguage();

    // The languages compiled into this build beside English, the language of the source texts.
    static QStringList shipped();

    // The locale `setting` names, or `system` when it is empty or names no language.
    static QLocale chosen(const QString &setting, const QLocale &system = QLocale::system());

    // Puts the app's texts and Qt's own (standard dialogs, buttons) in the first language of
    // `locale` that is shipped, in place of any installed before, and makes `locale` the one
    // dates and numbers follow. Widgets built afterwards speak it. Returns the language the texts
    // are in: "en" when English comes first or none of the shipped languages is asked for.
    QString install(const QLocale &locale);

private:
    std::unique_ptr<QTranslator> m_app;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace kavrin::app

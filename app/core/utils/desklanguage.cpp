/*
 * Picks the desk's language and installs the translators for it. chosen() turns a setting into a
 * locale or falls back to the system's; install() makes a locale Qt's default, matches it against
 * the languages compiled into the resources, and loads the app's texts and then Qt's own. English
 * is the language of the source texts, so it needs no translator.
 */
#include "app/core/utils/desklanguage.h"

#include "app/core/utils/applog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kavrin::app {
namespace {

void uninstall(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The first shipped language `locale` asks for. uiLanguages() lists the user's languages in
// order (LANGUAGE on Linux, the system's list on macOS): English first means the source texts.
QString firstShipped(const QLocale &locale)
{
    const QStringList shipped = DeskLanguage::shipped();
    for (const QString &name : locale.uiLanguages()) {
        const QLocale asked(name);
        if (asked.language() == QLocale::English)
            return QStringLiteral("en");
        // The region is dropped, so fr_CA finds a shipped "fr". With only "de" shipped, the order
        // hi, de, en gives "de", but hi, en, de stops at English.
        const QString code = QLocale::languageToCode(asked.language());
        if (shipped.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

} // namespace

QStringList DeskLanguage::shipped()
{
    // What the build compiled in: kavrin_de.qm gives "de".
    QStringList languages;
    const QStringList files
        = QDir(QStringLiteral(":/i18n"))
              .entryList({ QStringLiteral("kavrin_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    return languages;
}

QLocale DeskLanguage::chosen(const QString &setting, const QLocale &system)
{
    if (setting.isEmpty())
        return system;
    const QLocale named(setting);
    // QLocale falls back to the C locale for a name it does not know, which is how a mistyped
    // setting is noticed.
    if (named.language() == QLocale::C) {
        qCDebug(lcApp).noquote() << QStringLiteral(
            "KAVRIN_LANGUAGE=%1 names no language: the system's is used")
                                        .arg(orNull(setting));
        return system;
    }
    return named;
}

DeskLanguage::DeskLanguage() = default;

DeskLanguage::~DeskLanguage()
{
    uninstall(m_app);
    uninstall(m_qt);
}

QString DeskLanguage::install(const QLocale &locale)
{
    // The old translators go before anything is decided, because the early returns below install
    // none and must leave the source texts showing.
    uninstall(m_app);
    uninstall(m_qt);
    // Set even when the texts stay English: default-constructed QLocale objects then format dates
    // and numbers by this locale.
    QLocale::setDefault(locale);

    const QString language = firstShipped(locale);
    if (language == QLatin1String("en"))
        return language;
    auto app = std::make_unique<QTranslator>();
    if (!app->load(QStringLiteral(":/i18n/kavrin_") + language)) {
        qCDebug(lcApp).noquote() << QStringLiteral("The %1 texts are missing from this build: "
                                                   "English is shown")
                                        .arg(language);
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(app.get());
    // installTranslator() keeps only a pointer, so the member must own the translator until
    // uninstall() takes it out.
    m_app = std::move(app);
    // Qt ships no texts of its own for some languages (Hindi): its dialogs then speak English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(
            QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    return language;
}

} // namespace kavrin::app

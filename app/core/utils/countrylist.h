#pragma once

#include "app/app_export.h"

#include <QList>
#include <QString>

namespace kavrin::app {

// A telephone country as the walk-in form offers it.
struct KAVRIN_APP_EXPORT Country
{
    QString regionCode; // "GB"
    QString name; // in the desk's language where Qt knows it, else in English
    int dialCode = 0; // 44
    QString flag; // the two regional-indicator letters of the region code
};

// Every region that libphonenumber knows, with its dialling code, sorted by name.
class KAVRIN_APP_EXPORT CountryList
{
public:
    static const QList<Country> &all();
    // The countries whose name, region letters or dialling code (with or without "+") contain
    // `query`, case-insensitively; all of them for an empty query.
    static QList<Country> filter(const QList<Country> &countries, const QString &query);
    // "🇬🇧" for "GB".
    static QString flagOf(const QString &regionCode);
};

} // namespace kavrin::app

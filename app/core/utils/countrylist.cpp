/*
 * Builds the list of telephone countries from libphonenumber's regions and Qt's territory names,
 * then searches it. load() runs once, behind all(), and filter() works on whatever list it is
 * handed, so a search never changes the shared one.
 */
#include "app/core/utils/countrylist.h"

#include <QCollator>
#include <QLocale>

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <set>
#include <string>

namespace kavrin::app {
namespace {

QString nameOf(const QString &regionCode)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(regionCode);
    // A region Qt does not know is shown by its code, so no entry is left without a name.
    if (territory == QLocale::AnyTerritory)
        return regionCode;
    // Qt names a territory in a language only through a locale of that language in it.
    const QLocale desk;
    const QLocale there(desk.language(), territory);
    // QLocale falls back to another locale when it has no data for the pair. Both parts are
    // checked, or the entry could carry another country's name or a name in another language.
    if (there.language() == desk.language() && there.territory() == territory) {
        const QString native = there.nativeTerritoryName();
        if (!native.isEmpty())
            return native;
    }
    return QLocale::territoryToString(territory);
}

QList<Country> load()
{
    const auto *util = i18n::phonenumbers::PhoneNumberUtil::GetInstance();
    std::set<std::string> regions;
    util->GetSupportedRegions(&regions);
    QList<Country> countries;
    countries.reserve(qsizetype(regions.size()));
    for (const std::string &region : regions) {
        const QString code = QString::fromStdString(region);
        countries.append({ code, nameOf(code), util->GetCountryCodeForRegion(region),
            CountryList::flagOf(code) });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator orders names by the rules of the locale, where a plain comparison would go by
    // character codes.
    std::sort(countries.begin(), countries.end(), [&collator](const Country &a, const Country &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return countries;
}

} // namespace

const QList<Country> &CountryList::all()
{
    // Built at the first call, in the default locale of that moment: a later change of language
    // alters neither names nor order, so the desk's language has to be set before it.
    static const QList<Country> countries = load();
    return countries;
}

QList<Country> CountryList::filter(const QList<Country> &countries, const QString &query)
{
    QString q = query.trimmed();
    if (q.startsWith(QLatin1Char('+')))
        q.remove(0, 1);
    if (q.isEmpty())
        return countries;
    QList<Country> found;
    for (const Country &country : countries) {
        // A name matches anywhere, the region letters only as a whole and the dialling code from
        // its first digit: "+4" is searched as "4" and finds 44 and 49, but not 54.
        if (country.name.contains(q, Qt::CaseInsensitive)
            || country.regionCode.compare(q, Qt::CaseInsensitive) == 0
            || QString::number(country.dialCode).startsWith(q))
            found.append(country);
    }
    return found;
}

QString CountryList::flagOf(const QString &regionCode)
{
    QString flag;
    for (const QChar letter : regionCode.toUpper()) {
        // One character outside A to Z means no flag at all: "419" gives the empty text, not half
        // a flag.
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
            return QString();
        // The indicators run from A at U+1F1E6 in alphabetical order: G is six further on,
        // U+1F1EC, and B is U+1F1E7. Fonts draw the two side by side as one flag.
        const char32_t indicator = 0x1F1E6 + (letter.unicode() - 'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

} // namespace kavrin::app

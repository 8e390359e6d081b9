#pragma once

#include "printing/labellayout.h"
#include "printing/printing_export.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kavrin::app {

// What a designed badge may show of one registration, as the desk has it.
struct BadgeFields
{
    QString firstName;
    QString fullName;
    QString designation;
    QString company;
    QString ticketType;
    QString ticketNumber;
    QString qrData;
};

// How an event's badges look when staff designed them: the label's size, the logo, a band per
// ticket type and the fields in their order. One design gives the label every output draws:
// the preview, the ZPL and the page (`layout`). A design changes the look of a badge, nothing
// else: what a badge says comes from the registration.
struct BadgeDesignRead;

class KAVRIN_PRINTING_EXPORT BadgeDesign
{
public:
    enum class Field
    {
        FirstName,
        FullName,
        Designation,
        Company,
        TicketType,
        TicketNumber,
        QrCode
    };

    enum class Size
    {
        Small,
        Medium,
        Large
    };

    enum class Unit
    {
        Inches,
        Millimetres
    };

    struct Choice
    {
        Field field = Field::FullName;
        Size size = Size::Medium;

        bool operator==(const Choice &) const = default;
    };

    // A ticket type's band across the bottom of the badge, with its words.
    struct Band
    {
        // The ticket type's title, as the backend names it.
        QString ticketType;
        QString text;
        QColor color;

        bool operator==(const Band &) const = default;
    };

    // Why a file or a message is no design the desk can use.
    enum class ReadError
    {
        NotADesign,
        NewerVersion,
        BadLogo,
    };

    static constexpr int Version = 1;
    // A design file or message is read only up to this size.
    static constexpr qsizetype MostBytes = 4 * 1024 * 1024;

    BadgeDesign();

    // The design a desk starts from for an event with `ticketTypes`: a 4 x 3 inch badge with the
    // first name large, the full name, the company, the ticket type and the QR code, and a band
    // for each type in the palette's colours.
    static BadgeDesign starting(const QStringList &ticketTypes);

    // The label's size as staff give it, in `unit`s, and the printer's resolution.
    double width = 4.0;
    double length = 3.0;
    Unit unit = Unit::Inches;
    int dotsPerInch = 203;
    // The logo as a PNG, at most `LogoSide` pixels a side; empty for none.
    QByteArray logoPng;
    QList<Band> bands;
    QList<Choice> fields;
    LabelText::Align align = LabelText::Align::Left;

    // Where it comes from: the event it was made for, the desk that saved it and when.
    QString eventId;
    QString deskId;
    QString deskName;
    QDateTime savedAt;

    static constexpr int LogoSide = 800;

    // `png` as the logo, `image` being it decoded (as the logo's import gives it), so that no
    // badge decodes it again.
    void setLogo(const QByteArray &png, const QImage &image);
    // The logo decoded; null for none.
    QImage logo() const { return decodedLogo(); }

    // The label's size in dots.
    QSize dots() const;
    // The band of `ticketType`, if it has one.
    std::optional<Band> bandFor(const QString &ticketType) const;
    // The badge of one registration.
    LabelLayout layout(const BadgeFields &values) const;

    // The ".kavrinbadge" file, and a message on the venue hub: versioned JSON, the logo inside.
    QByteArray toJson() const;
    // Anything but a whole design of this version or older reads as an error.
    static BadgeDesignRead fromJson(const QByteArray &json);

    // The look alone, without where it came from.
    bool sameLook(const BadgeDesign &other) const;
    bool operator==(const BadgeDesign &other) const;

    // Colours staff can tell apart from metres away, for the ticket types in turn.
    static const QList<QColor> &palette();
    // White or black, whichever stands out more on `band` (WCAG's contrast ratio).
    static QColor textColorOn(const QColor &band);
    static double contrast(const QColor &a, const QColor &b);

private:
    struct Logo;
    // The logo decoded, and scaled to the sizes asked, for every copy of this design with the
    // same logo: a copy given another logo takes a cache of its own.
    mutable std::shared_ptr<Logo> m_logo;
    QImage decodedLogo() const;
    LabelImage logoImage(QSize size) const;
};

// A design read from a file or a message, or why it is none.
struct BadgeDesignRead
{
    std::optional<BadgeDesign> design;
    BadgeDesign::ReadError error = BadgeDesign::ReadError::NotADesign;
};

} // namespace kavrin::app

Q_DECLARE_METATYPE(kavrin::app::BadgeDesign)

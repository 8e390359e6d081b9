#pragma once

#include "app/model/ticketregistrationlist.h"
#include "app/state/changenotifier.h"
#include "printing/badgedesign.h"
#include "printing/labellayout.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace kavrin::app {

class BadgeDesigns;
class PrinterProvider;
class TicketRegistrationProvider;

// The "Badge Design" page without its widgets: the design being edited and the ones before it
// (Undo), the preview of a real registration of the event in it, a test badge on the saved
// printer, Save, and the design as a file. The standard badge is a choice like a design.
class KAVRIN_APP_EXPORT BadgeDesignModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeDesignModel)

public:
    // What the page tells staff after they did something.
    enum class Notice
    {
        None,
        Saved,
        SaveFailed,
        TestPrinted,
        TestFailed,
        NoPrinter,
        LogoNotAnImage,
        LogoTooLarge,
        LogoTooManyPixels,
        FileNotADesign,
        FileNewer,
        FileBadLogo,
        FileUnreadable,
        Exported,
        ExportFailed,
        Imported,
    };

    BadgeDesignModel(BadgeDesigns &designs, PrinterProvider &printers,
        TicketRegistrationProvider &registrations, QObject *parent = nullptr);
    ~BadgeDesignModel() override;

    // A design of the event's own, or the standard badge.
    bool isCustom() const { return m_draft.custom; }
    const BadgeDesign &design() const { return m_draft.design; }
    void setCustom(bool custom);
    // Changes the design; Undo takes the change back.
    void edit(const std::function<void(BadgeDesign &)> &change);
    bool canUndo() const { return !m_undo.isEmpty(); }
    void undo();
    // Whether what is shown is not what the event prints with.
    bool isChanged() const;

    // The ticket types of the registrations, by title, in the order they first come, then those
    // only the design names.
    const QStringList &ticketTypes() const { return m_ticketTypes; }
    // The type the preview shows; -1 for the registration with the longest name of all.
    int previewType() const { return m_previewType; }
    void setPreviewType(int index);
    // The registration the preview shows: the one with the longest name (of the chosen type).
    const TicketRegistrationList &sample() const { return m_sample; }
    // The badge of `sample()` as the printer would print it now.
    LabelLayout preview() const;
    // "4 x 3 inches · 203 dpi", for the preview's description.
    QString sizeText() const;

    // The logo at `path`, read off the UI thread; a file that is no logo leaves the design as it
    // was and says why.
    QCoro::Task<> chooseLogo(QString path);
    void removeLogo();
    // A band for `ticketType`, or none; its words and colour.
    void setBand(const QString &ticketType, bool shown);
    // A field shown or not, its size, and its place.
    void setField(BadgeDesign::Field field, bool shown);
    void setFieldSize(BadgeDesign::Field field, BadgeDesign::Size size);
    void moveField(BadgeDesign::Field field, int by);
    std::optional<BadgeDesign::Size> fieldSize(BadgeDesign::Field field) const;

    // "Print Test Badge": the preview's badge on the saved printer, not logged.
    QCoro::Task<> printTest();
    QCoro::Task<> save();
    bool isBusy() const { return m_busy; }

    // The design as a ".kavrinbadge" file, and back. A file made for another event waits in
    // `pendingImport` until staff say whether to use it.
    QCoro::Task<> exportTo(QString path);
    QCoro::Task<> importFrom(QString path);
    const std::optional<BadgeDesign> &pendingImport() const { return m_pendingImport; }
    void acceptImport();
    void rejectImport();

    Notice notice() const { return m_notice; }
    // The notice in the desk's language.
    QString noticeText() const;

private:
    struct Draft
    {
        bool custom = false;
        BadgeDesign design;
    };

    // What the registrations give the page: their ticket types and the longest name of each.
    void readRegistrations();
    // The ticket types shown: the registrations', then those only the design names.
    void mergeTypes();
    void chooseSample();
    void change(Draft draft);
    void tell(Notice notice);
    // The design as it would be saved: the standard badge has none.
    std::optional<BadgeDesign> chosen() const;

    BadgeDesigns &m_designs;
    PrinterProvider &m_printers;
    TicketRegistrationProvider &m_registrations;
    Draft m_draft;
    QList<Draft> m_undo;
    QStringList m_registeredTypes;
    // The registration with the longest name of each ticket type, and of all under "".
    QHash<QString, TicketRegistrationList> m_longest;
    QStringList m_ticketTypes;
    int m_previewType = -1;
    TicketRegistrationList m_sample;
    Notice m_notice = Notice::None;
    bool m_busy = false;
    std::optional<BadgeDesign> m_pendingImport;
};

} // namespace kavrin::app

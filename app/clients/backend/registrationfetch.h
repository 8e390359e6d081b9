#pragma once

#include "app/app_export.h"
#include "app/clients/backend/backendresult.h"
#include "app/model/idindex.h"
#include "app/model/registrationlist.h"
#include "app/model/registrationreader.h"
#include "app/model/responsemodels.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

class ListThread;

class GetServiceUtils;

// An event's registrations as the backend lists them, page by page, merged with its
// participants. It holds nothing between calls: the list on screen, the cache and what the desk
// is told stay with the provider, and a backend that fails comes back as a value.
class KAVRIN_APP_EXPORT RegistrationFetch
{
public:
    using Registrations = RegistrationList;

    struct Fetched
    {
        RegistrationListModel model; // the first page's answer, its list holding every page
        Registrations cached; // of model.response, what the cache can hold
        qsizetype fromPages = 0; // how many of model.response the pages gave
        // Of each of those, the hash of its bytes, for the next fetch to know it by.
        std::shared_ptr<const std::vector<quint64>> hashes;
    };

    // Every page of the event's registrations, each id once, with the participants that
    // `participants` gives once the pages are in merged in; read and merged off the UI thread.
    // The texts of a record that `onScreen` already holds are shared with it, not copied; given
    // `onScreenHashes` (what Fetched::hashes was for it), a record whose bytes are those of one of
    // `onScreen`'s is that record, not read again.
    // `progress`, when given, hears how many registrations have come so far and, once an
    // answer names it, of how many, as the bytes arrive.
    using Progress = std::function<void(qint64 received, std::optional<qint64> total)>;
    // The pages are read and merged on `lists`.
    static QCoro::Task<BackendResult<Fetched>> fetchAllPages(std::shared_ptr<ListThread> lists,
        GetServiceUtils &backend, QString eventId, qint64 pageSize,
        std::function<QCoro::Task<Registrations>()> participants, Registrations onScreen,
        std::shared_ptr<const std::vector<quint64>> onScreenHashes = {}, Progress progress = {});

    // What joining the participants changes in a list: the rows to mark, the participants to
    // add, in the backend's order.
    struct Joining
    {
        QList<qsizetype> mark;
        Registrations add;
    };
    static Joining joiningOf(const Registrations &list, const Registrations &participants);

    // `list` with the participants at its end; one already listed is marked there instead.
    static Registrations withParticipants(Registrations list, const Registrations &participants);

    // What the cache can hold: the first record of each id.
    static Registrations cacheable(const Registrations &list);

    // Marks each participant already in `list` (found through `byId`, which it keeps up to
    // date) and appends the others at its end.
    static void addParticipants(
        Registrations &list, IdIndex &byId, const Registrations &participants);
};

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"
#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/backendresult.h"
#include "app/clients/backend/registrationfetch.h"
#include "app/core/utils/uicontext.h"
#include "app/model/syncstatus.h"
#include "app/state/changenotifier.h"
#include "app/state/syncstatuskeeper.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

namespace kavrin::app {

class GetServiceUtils;
class ListThread;
class RegistrationStore;
class SessionProvider;

// The registrations fetched from the backend into the store: every page of the list with the
// participants joined, the participants alone, and whether the backend answers. A fetch
// belongs to the event it was started for, whatever happens while it runs.
class KAVRIN_APP_EXPORT RegistrationSync final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegistrationSync)

public:
    // Whether a fetch that failed tells the desk. A background sync keeps quiet about a backend
    // it cannot reach; a desk the backend rejects is signed out either way.
    enum class Notices
    {
        Shown,
        Quiet
    };

    // How far the registrations of a fetch staff wait for have come: `total` is absent until
    // the backend has named it.
    struct FetchProgress
    {
        qint64 received = 0;
        std::optional<qint64> total;
    };

    // The pages are read on `lists`.
    RegistrationSync(std::shared_ptr<ListThread> lists, RegistrationStore &store,
        GetServiceUtils &backend, SessionProvider &session, QObject *parent = nullptr);
    ~RegistrationSync() override;

    bool isDataLoading() const { return m_isDataLoading; }
    void setDataLoading(bool value);
    bool isRegistrationFetchRunning() const { return m_registrationFetches > 0; }
    bool isParticipantFetchRunning() const { return m_participantFetches > 0; }
    // Absent when no fetch runs or the one running is a background sync, which keeps quiet.
    const std::optional<FetchProgress> &fetchProgress() const { return m_fetchProgress; }
    void setPageSize(qint64 size) { m_pageSize = size; }
    const SyncStatus &syncStatus() const { return m_sync.status(); }
    bool isOffline() const { return m_sync.status().backend == SyncStatus::Backend::Unreachable; }
    // Forgets the signed-out event's status and progress.
    void clear();

    QCoro::Task<> fetchTicketRegistrationData(UiContextPtr context, Notices notices);
    QCoro::Task<> fetchParticipantList(UiContextPtr context, Notices notices);
    QCoro::Task<bool> fetchParticipantsFor(std::chrono::milliseconds timeout, UiContextPtr context);
    QCoro::Task<> refreshAfterAdd(UiContextPtr context);

Q_SIGNALS:
    void syncStatusChanged();
    // Which event a load was started for.
    void registrationFetchStarted(const QString &eventId);
    void participantFetchStarted(const QString &eventId);
    void fetchProgressChanged();
    // The last participant fetch under way ended: whoever waits for it goes on.
    void participantFetchesEnded();

private:
    class Running;

    // The participants that join the event's list, once a participant fetch under way is done.
    static QCoro::Task<RegistrationFetch::Registrations> participantsToMerge(
        QPointer<RegistrationSync> self, QString eventId);
    void setFetchProgress(std::optional<FetchProgress> progress);
    // What fetchAllPages reports, for a fetch of `eventId` that staff wait for.
    RegistrationFetch::Progress progressOf(const QString &eventId);

    const std::shared_ptr<ListThread> m_lists;
    RegistrationStore &m_store;
    GetServiceUtils &m_backend;
    SessionProvider &m_session;
    bool m_isDataLoading = false;
    std::optional<FetchProgress> m_fetchProgress;
    qint64 m_pageSize = ApiUrls::registrationPageSize;
    int m_registrationFetches = 0;
    int m_participantFetches = 0;
    SyncStatusKeeper m_sync;
};

} // namespace kavrin::app

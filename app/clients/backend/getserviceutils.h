#pragma once

#include "app/app_export.h"
#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/backendresult.h"
#include "app/clients/backend/requesttimeouts.h"
#include "app/core/settings/appsettings.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace kavrin::app {

// An answer whose bytes are not valid in the character set it declares.
class KAVRIN_APP_EXPORT FetchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The desk's client of the backend: a GET for the four reading operations and a POST for the
// one that writes. They answer with the body or with why there is none, and tell nobody: the
// caller decides what the desk is shown and whether a rejected desk is signed out.
// One for the whole run, owned by the desk. It owns the UI thread's connections and the network
// thread; when it goes, a request still under way ends as a Network failure, and every
// connection is closed before the application's object goes.
class KAVRIN_APP_EXPORT GetServiceUtils
{
    Q_DISABLE_COPY_MOVE(GetServiceUtils)

public:
    using Timeouts = RequestTimeouts;
    explicit GetServiceUtils(AppSettings settings, Timeouts timeouts = {});
    ~GetServiceUtils();

    ApiUrls urls() const { return ApiUrls(m_settings.backendUrl); }
    // Tests shorten them; nobody else changes them. Requests under way keep theirs: each takes
    // its time-out on the caller's thread when it starts.
    void setTimeouts(Timeouts timeouts) { m_timeouts = timeouts; }
    Timeouts timeouts() const { return m_timeouts; }
    // The UI thread's connections.
    QNetworkAccessManager &manager() { return *m_manager; }

    // Whether a GET of the probe address answers 200 within the probe time-out.
    QCoro::Task<bool> hasInternet();

    // A 200 answer's bytes as they came, with the content type it declared.
    struct Body
    {
        QByteArray bytes;
        QString contentType;
        // The text as UTF-8, decoded from the declared set when it is another. Throws FetchError
        // when the bytes are not valid in that set. May run on any thread.
        QByteArray asUtf8() const;
    };
    // The body of a 200 answer. A host that does not resolve is Unreachable ("Cannot reach
    // server: {host}", told to the desk); a slow answer TimedOut ("Request timeout"); a broken
    // connection Network (the network's own description); any other status Status ("Failed to
    // get Data", with what the desk is told).
    // A request that carries a secret (the sign-in's access code) is not sent over plain HTTP
    // to another machine: it is Insecure ("The backend address must use https://").
    enum class Carries
    {
        Nothing,
        Secret
    };
    // The time-out counts from the request and again from each piece of the body that
    // arrives: a long list on a slow link is not cut off while it still comes.
    // `arrived`, when given, is handed each piece of a 200 answer's body as it comes, on the
    // caller's thread.
    using Arrival = std::function<void(QByteArrayView piece)>;
    QCoro::Task<BackendResult<Body>> fetchBody(
        QString url, Carries carries = Carries::Nothing, Arrival arrived = {});
    // fetchBody on the desk's network thread, for answers of megabytes: their pieces are taken,
    // copied and joined there, away from the caller's frames, and the caller's thread only hears
    // the whole body. `arrived` is called on the network thread. The thread starts with the
    // first such request.
    QCoro::Task<BackendResult<Body>> fetchBodyOnNetworkThread(
        QString url, Carries carries = Carries::Nothing, Arrival arrived = {});
    // fetchBody decoded to text, off the UI thread; bytes that are not valid in their character
    // set are a BadBody.
    QCoro::Task<BackendResult<QString>> fetchData(QString url, Carries carries = Carries::Nothing);

    // The decoded answer of a 200 or 201; every failure carries what the desk is told. A POST
    // with the API token is Insecure where a sign-in would be.
    QCoro::Task<BackendResult<QJsonObject>> postData(QString url, QJsonObject body);
    // The same with a body already written as JSON, for a peer that reads its keys in order.
    QCoro::Task<BackendResult<QJsonObject>> postJson(QString url, QByteArray body);

private:
    class NetworkThread;
    // Nothing secret goes over plain HTTP to another machine.
    std::optional<BackendFailure> refuseInsecure(const QUrl &address) const;
    static QCoro::Task<BackendResult<Body>> fetchBodyWith(QNetworkAccessManager &manager,
        QString url, Carries carries, Arrival arrived, std::chrono::milliseconds timeout);

    const AppSettings m_settings;
    Timeouts m_timeouts;
    const std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<NetworkThread> m_networkThread; // from the first long answer
};

} // namespace kavrin::app

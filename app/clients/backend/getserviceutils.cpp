#include "app/clients/backend/getserviceutils.h"

#include "app/clients/backend/networkutils.h"
#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <memory>

namespace kavrin::app {
namespace {

// How much of an answer waits to be taken at a time: taking a few megabytes in one go would
// hold up the UI thread for a frame.
constexpr qint64 ReadChunk = 256 * 1024;
// The largest answer taken: a page of ten thousand registrations is about 6 MB. A backend
// that sends more is broken, and reading on would cost the desk its memory.
constexpr qint64 MaxAnswer = 64 * 1024 * 1024;

// The character set a content type declares, lower-cased; empty when it declares none.
QString declaredCharset(const QString &contentType)
{
    const QString lower = contentType.toLower();
    const qsizetype at = lower.indexOf(QLatin1String("charset="));
    if (at < 0)
        return QString();
    return lower.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed().remove(QLatin1Char('"'));
}

// UTF-8 for JSON without a declared set, the declared set when there is one (ISO-8859-1 when
// it is unknown), ISO-8859-1 otherwise.
QString decodeBody(const QByteArray &body, const QString &contentType)
{
    const QString charset = declaredCharset(contentType);
    QStringDecoder decoder;
    if (!charset.isEmpty()) {
        decoder = QStringDecoder(charset.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    } else if (contentType.contains(QLatin1String("json"), Qt::CaseInsensitive)) {
        decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    } else {
        decoder = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    }
    QString text = decoder(body);
    if (decoder.hasError())
        throw FetchError("the answer is not valid in its character set");
    return text;
}

using Notice = BackendFailure::Notice;

BackendFailure failure(
    BackendFailure::Kind kind, int status, QString message, Notice notice = Notice::None)
{
    return BackendFailure { kind, status, std::move(message), notice, {} };
}

// What the desk is told of a POST that got no answer.
Notice postNetworkNotice(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return Notice::Cancelled;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return Notice::NoInternet;
    case QNetworkReply::TimeoutError:
        return Notice::TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
    default:
        return Notice::Unexpected;
    }
}

// A request that carries a secret follows a redirect only on its own scheme, host and port: the
// secret goes to the server it was meant for. `away` is set when one was refused.
void followOnlyToOrigin(QNetworkReply *reply, const QUrl &origin, std::shared_ptr<bool> away)
{
    QObject::connect(
        reply, &QNetworkReply::redirected, reply, [reply, origin, away](const QUrl &to) {
            const QUrl target = origin.resolved(to);
            if (target.scheme() == origin.scheme() && target.host() == origin.host()
                && target.port(-1) == origin.port(-1)) {
                Q_EMIT reply->redirectAllowed();
            } else {
                *away = true;
                reply->abort();
            }
        });
}

BackendFailure redirectRefused(int status)
{
    return failure(BackendFailure::Kind::RedirectRefused, status,
        QStringLiteral("The backend redirected to another address"), Notice::Redirected);
}

} // namespace

// The thread that takes in long answers, with a network access manager of its own.
class GetServiceUtils::NetworkThread
{
public:
    NetworkThread()
        : m_context(new QObject)
        , m_manager(new QNetworkAccessManager(m_context))
    {
        m_thread.setObjectName(QStringLiteral("kavrin-network"));
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }

    ~NetworkThread()
    {
        QMetaObject::invokeMethod(
            m_context, [context = m_context, manager = m_manager, running = m_running] {
                // A request under way ends as a failure, and the coroutine that waits on it with
                // it. One still looking up its host sends when the answer comes, which only this
                // thread's loop hears, and is ended then: its caller would otherwise wait for ever.
                const QDeadlineTimer deadline(std::chrono::seconds(5));
                do {
                    const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
                    for (QNetworkReply *reply : replies)
                        reply->abort();
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                    if (running->loadAcquire() > 0)
                        QThread::msleep(1);
                } while (running->loadAcquire() > 0 && !deadline.hasExpired());
                manager->clearConnectionCache();
                delete manager;
                // What the connections left to be deleted goes before the thread's loop does.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                delete context;
                QThread::currentThread()->quit();
            });
        m_thread.wait();
    }

    // Takes `url` on this thread; `done` hears the answer there.
    void fetch(QString url, Carries carries, Arrival arrived, std::chrono::milliseconds timeout,
        std::function<void(BackendResult<Body>)> done)
    {
        m_running->ref();
        QMetaObject::invokeMethod(
            m_context,
            [context = m_context, manager = m_manager, running = m_running, url = std::move(url),
                carries, arrived = std::move(arrived), timeout, done = std::move(done)]() mutable {
                QCoro::connect(
                    fetchBodyWith(*manager, std::move(url), carries, std::move(arrived), timeout),
                    context, [running, done = std::move(done)](BackendResult<Body> result) {
                        done(std::move(result));
                        running->deref();
                    });
            },
            Qt::QueuedConnection);
    }

private:
    QThread m_thread;
    QObject *m_context; // lives on m_thread, which deletes it last
    QNetworkAccessManager *m_manager; // the context's child
    // Requests handed over and not yet answered.
    const std::shared_ptr<QAtomicInt> m_running = std::make_shared<QAtomicInt>(0);
};

GetServiceUtils::GetServiceUtils(AppSettings settings, Timeouts timeouts)
    : m_settings(std::move(settings))
    , m_timeouts(timeouts)
    , m_manager(std::make_unique<QNetworkAccessManager>())
{ }

GetServiceUtils::~GetServiceUtils()
{
    m_networkThread.reset();
    // A request under way ends as a failure. The coroutine that waits on it hears so through a
    // call queued to the reply, which is dropped if the reply goes first: it is delivered here,
    // before the manager takes its replies with it, as no event loop may run again.
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (!reply->isFinished())
            reply->abort();
        QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    }
    m_manager->clearConnectionCache();
}

QCoro::Task<bool> GetServiceUtils::hasInternet()
{
    return NetworkUtils::hasInternet(*m_manager, m_settings.probeUrl, timeouts().probe);
}

// The log names the setting to change.
std::optional<BackendFailure> GetServiceUtils::refuseInsecure(const QUrl &address) const
{
    if (m_settings.maySendSecretsTo(address))
        return std::nullopt;
    const QString message = QStringLiteral(
        "Not sent: the access code and the API token only go over https:// to another machine. "
        "Set KAVRIN_BACKEND_URL to the backend's https:// address, or KAVRIN_ALLOW_PLAIN_HTTP=1 "
        "on a closed venue network");
    qCDebug(lcApp).noquote() << message;
    return failure(BackendFailure::Kind::Insecure, 0, message, Notice::Insecure);
}

QCoro::Task<BackendResult<GetServiceUtils::Body>> GetServiceUtils::fetchBody(
    QString url, Carries carries, Arrival arrived)
{
    if (carries == Carries::Secret) {
        if (std::optional<BackendFailure> refused = refuseInsecure(QUrl(url)))
            co_return *refused;
    }
    QCoro::Task<BackendResult<Body>> fetching
        = fetchBodyWith(*m_manager, std::move(url), carries, std::move(arrived), timeouts().get);
    co_return co_await std::move(fetching);
}

QCoro::Task<BackendResult<GetServiceUtils::Body>> GetServiceUtils::fetchBodyOnNetworkThread(
    QString url, Carries carries, Arrival arrived)
{
    if (carries == Carries::Secret) {
        if (std::optional<BackendFailure> refused = refuseInsecure(QUrl(url)))
            co_return *refused;
    }
    using Outcome = detail::Outcome<BackendResult<Body>>;
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> answer = promise->future();
    promise->start();
    if (!m_networkThread)
        m_networkThread = std::make_unique<NetworkThread>();
    m_networkThread->fetch(std::move(url), carries, std::move(arrived), timeouts().get,
        [promise](BackendResult<Body> result) {
            promise->addResult(Outcome { std::move(result), {} });
            promise->finish();
        });
    Outcome outcome = co_await answer;
    co_return std::move(*outcome.value);
}

QCoro::Task<BackendResult<GetServiceUtils::Body>> GetServiceUtils::fetchBodyWith(
    QNetworkAccessManager &manager, QString url, Carries carries, Arrival arrived,
    std::chrono::milliseconds timeout)
{
    using Kind = BackendFailure::Kind;
    const QUrl address(url);
    const QString host = address.host();
    // The client may end while the name is looked up: the desk is closing.
    const QPointer<QNetworkAccessManager> client(&manager);
    const bool reachable = co_await NetworkUtils::canReachHost(host);
    if (!client)
        co_return failure(Kind::Network, 0, QStringLiteral("Not sent: the desk is closing"));
    if (!reachable) {
        BackendFailure unreachable = failure(Kind::Unreachable, 0,
            QStringLiteral("Cannot reach server: ") + host, Notice::CannotReach);
        unreachable.host = host;
        co_return unreachable;
    }

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (carries == Carries::Secret) {
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    QNetworkReply *reply = client->get(request);
    reply->setReadBufferSize(ReadChunk);
    auto redirectedAway = std::make_shared<bool>(false);
    if (carries == Carries::Secret)
        followOnlyToOrigin(reply, address, redirectedAway);
    // The body is taken as it arrives, a chunk at a time, and kept in the pieces the network
    // thread filled: copying them into one block on this thread would write megabytes into
    // fresh memory, which the kernel hands out a page fault at a time, between two frames.
    struct Received
    {
        QList<QByteArray> pieces;
        qint64 size = 0;
    };
    auto received = std::make_shared<Received>();
    auto tooLarge = std::make_shared<bool>(false);
    // The time-out starts again with each piece that arrives; when it runs out the request is
    // given up. A timer of the reply's own, not a time-out of the wait: an await that timed out
    // would still be connected to `finished` (QCoro 0.8).
    auto timedOut = std::make_shared<bool>(false);
    auto *quiet = new QTimer(reply);
    quiet->setSingleShot(true);
    QObject::connect(quiet, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    quiet->start(timeout);
    const QMetaObject::Connection reading = QObject::connect(reply, &QNetworkReply::readyRead,
        reply, [reply, received, tooLarge, quiet, timeout, arrived] {
            quiet->start(timeout);
            if (NetworkUtils::statusOf(reply) != 200 || *tooLarge)
                return;
            // Growing the buffer would copy what came so far at each step.
            bool known = false;
            const qint64 length
                = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (received->size + reply->bytesAvailable() > MaxAnswer
                || (known && length > MaxAnswer)) {
                *tooLarge = true;
                *received = Received();
                reply->abort();
                return;
            }
            const QByteArray piece = reply->readAll();
            if (piece.isEmpty())
                return;
            received->pieces.append(piece);
            received->size += piece.size();
            if (arrived)
                arrived(piece);
        });
    // Whoever handed `arrived` in hears nothing after the answer is given.
    const auto stopReading = qScopeGuard([reading] { QObject::disconnect(reading); });
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);
    quiet->stop();
    if (*timedOut) {
        NetworkUtils::abandon(reply);
        qCDebug(lcApp).noquote() << QStringLiteral("Request timeout after %1 seconds")
                                        .arg(double(timeout.count()) / 1000.0);
        co_return failure(Kind::TimedOut, 0, QStringLiteral("Request timeout"));
    }
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(
        reply, [](QNetworkReply *r) { r->deleteLater(); });

    if (*redirectedAway) {
        qCDebug(lcApp).noquote() << QStringLiteral("Not followed: a redirect to another address");
        co_return redirectRefused(NetworkUtils::statusOf(reply));
    }
    if (*tooLarge) {
        co_return failure(Kind::BadBody, 200,
            QStringLiteral("The answer was larger than %1 MB: not read").arg(MaxAnswer >> 20),
            Notice::TooLarge);
    }
    const int status = NetworkUtils::statusOf(reply);
    if (status == 0)
        co_return failure(Kind::Network, 0, maskSecrets(reply->errorString()));
    if (status == 200) {
        const QByteArray last = reply->readAll();
        if (!last.isEmpty()) {
            received->pieces.append(last);
            received->size += last.size();
            if (arrived)
                arrived(last);
        }
        Body body { {}, reply->header(QNetworkRequest::ContentTypeHeader).toString() };
        if (received->pieces.size() == 1) {
            body.bytes = received->pieces.first();
        } else if (received->size < ReadChunk) {
            body.bytes = received->pieces.join();
        } else {
            std::function<QByteArray()> join
                = [pieces = std::move(received->pieces)] { return pieces.join(); };
            body.bytes = co_await inBackground(std::move(join));
        }
        co_return body;
    }

    qCDebug(lcApp).noquote() << maskSecrets(url) + QStringLiteral(" status code: ")
            + QString::number(status);
    co_return failure(
        Kind::Status, status, QStringLiteral("Failed to get Data"), Notice::GetRefused);
}

QCoro::Task<BackendResult<QString>> GetServiceUtils::fetchData(QString url, Carries carries)
{
    BackendResult<Body> body = co_await fetchBody(std::move(url), carries);
    if (!body)
        co_return body.failure();
    // A list of ten thousand registrations is megabytes: decoded off the UI thread.
    std::function<BackendResult<QString>()> decode
        = [body = std::move(*body)]() -> BackendResult<QString> {
        try {
            return decodeBody(body.bytes, body.contentType);
        } catch (const FetchError &error) {
            return failure(BackendFailure::Kind::BadBody, 200, QString::fromUtf8(error.what()));
        }
    };
    co_return co_await inBackground(std::move(decode));
}

QByteArray GetServiceUtils::Body::asUtf8() const
{
    // JSON without a declared set, or declared UTF-8, is passed on as it came: the JSON parser
    // rejects bytes that are not UTF-8.
    const QString charset = declaredCharset(contentType);
    const bool utf8 = charset.isEmpty()
        ? contentType.contains(QLatin1String("json"), Qt::CaseInsensitive)
        : QString(charset).remove(QLatin1Char('-')) == QLatin1String("utf8");
    return utf8 ? bytes : decodeBody(bytes, contentType).toUtf8();
}

QCoro::Task<BackendResult<QJsonObject>> GetServiceUtils::postData(QString url, QJsonObject body)
{
    return postJson(std::move(url), QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QCoro::Task<BackendResult<QJsonObject>> GetServiceUtils::postJson(QString url, QByteArray body)
{
    using Kind = BackendFailure::Kind;
    // Only what is taken here is used once the request is under way: the client may go first.
    const QString token = m_settings.apiToken;
    if (!token.isEmpty()) {
        if (std::optional<BackendFailure> refused = refuseInsecure(QUrl(url)))
            co_return *refused;
    }
    const Timeouts timeouts = this->timeouts();
    const bool online = co_await hasInternet();
    if (!online) {
        co_return failure(Kind::Unreachable, 0, QStringLiteral("No answer from the probe address"),
            Notice::NoConnectionForPost);
    }

    // Each POST has a client of its own.
    QNetworkAccessManager manager;
    QNetworkRequest request { QUrl(url) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = manager.post(request, body);
    const std::unique_ptr<QNetworkReply> owned(reply);
    auto redirectedAway = std::make_shared<bool>(false);
    followOnlyToOrigin(reply, request.url(), redirectedAway);

    // Until the request is out, the connect time-out runs; after it, the receive time-out,
    // restarted whenever something arrives.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    const auto receiving = [&watchdog, timeouts] { watchdog.start(timeouts.postReceive); };
    QObject::connect(reply, &QNetworkReply::requestSent, &watchdog, receiving);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &watchdog, receiving);
    QObject::connect(reply, &QNetworkReply::readyRead, &watchdog, receiving);
    watchdog.start(timeouts.postConnect);
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);
    watchdog.stop();

    const int status = NetworkUtils::statusOf(reply);
    if (!*redirectedAway && !timedOut && status >= 200 && status <= 299) {
        const QByteArray answer = reply->readAll();
        // An answer may carry what was posted, a walk-in's personal data: its size is logged.
        qCDebug(lcApp).noquote()
            << QStringLiteral("response: status %1, %2 bytes").arg(status).arg(answer.size());
        if (status != 200 && status != 201) {
            co_return failure(Kind::Status, status, QStringLiteral("statusCode: %1").arg(status),
                Notice::PostUnexpectedStatus);
        }
        const QJsonDocument document = QJsonDocument::fromJson(answer);
        if (!document.isObject()) {
            co_return failure(Kind::BadBody, status,
                QStringLiteral("The answer is not a JSON object"), Notice::Unexpected);
        }
        co_return document.object();
    }

    if (*redirectedAway) {
        qCDebug(lcApp).noquote() << QStringLiteral("Not followed: a redirect to another address");
        co_return redirectRefused(status);
    }
    Kind kind = Kind::Network;
    Notice notice = Notice::Unexpected;
    if (timedOut) {
        kind = Kind::TimedOut;
        notice = Notice::TimedOut;
    } else if (status != 0) {
        kind = Kind::Status;
        notice = Notice::PostRefused;
    } else {
        kind = reply->error() == QNetworkReply::TimeoutError ? Kind::TimedOut : Kind::Network;
        notice = postNetworkNotice(reply->error());
    }
    const QString error = maskSecrets(reply->errorString());
    qCDebug(lcApp).noquote() << QStringLiteral("error: ") + error;
    co_return failure(kind, status, error, notice);
}

} // namespace kavrin::app

#pragma once

#include <QJsonArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QHttpServer;
class QSslConfiguration;
class QThread;

namespace kavrin::tools {

// A stand-in for the event backend. It serves on 127.0.0.1 from a thread of its own, so a
// delayed answer never holds up the client under test. Every setter may be called from any
// thread.
class DemoBackend final
{
    Q_DISABLE_COPY_MOVE(DemoBackend)

public:
    // What the next answers do instead of the normal thing, for paths starting with `path`.
    struct Fault
    {
        QString path; // "" for every path
        int status = 0; // answer with this status and a small JSON body
        int delayMs = 0; // wait this long before answering
        bool malformed = false; // answer 200 with a body that is not JSON
        QByteArray contentType; // answer 200 with this content type (raw body bytes below)
        QByteArray body;
        QByteArray location; // answer `status` (a redirect) pointing here
        QString query; // only for requests whose query contains this, such as "skip=10000"
        bool ignoreSkip = false; // list registrations from the start whatever "skip" says
        bool omitTotalCount = false; // list registrations without "totalCount"
        // Answers no real backend gives, that a desk must survive:
        qint64 bodyBytes = 0; // a 200 whose JSON body is this many bytes
        int nesting = 0; // a 200 whose JSON nests arrays this deep
        qint64 claimedTotal = -1; // list registrations with this "totalCount"
        int nameLength = 0; // list registrations and participants with names this long
        // A slow link: the lists' bodies go out at this many bytes a second, in small slices.
        qint64 bytesPerSecond = 0;

        static Fault withStatus(const QString &path, int status)
        {
            Fault f;
            f.path = path;
            f.status = status;
            return f;
        }
        static Fault redirect(const QString &path, int status, const QByteArray &location)
        {
            Fault f;
            f.path = path;
            f.status = status;
            f.location = location;
            return f;
        }
        static Fault onPage(const QString &path, const QString &query, int status)
        {
            Fault f = withStatus(path, status);
            f.query = query;
            return f;
        }
        // The faults of bad data by name: "huge-body" (200 MB), "deep-json" (100,000 deep),
        // "claimed-total" (10 million) and "long-names" (100,000 characters), on the
        // registration list and the participants; and "slow", the lists at 1 MB/s. Nothing for
        // another name.
        static std::optional<Fault> badData(const QString &name);
        static Fault delayed(const QString &path, int delayMs)
        {
            Fault f;
            f.path = path;
            f.delayMs = delayMs;
            return f;
        }
        static Fault slow(const QString &path, qint64 bytesPerSecond)
        {
            Fault f;
            f.path = path;
            f.bytesPerSecond = bytesPerSecond;
            return f;
        }
    };

    struct Event
    {
        QString id = QStringLiteral("evt-demo-2026");
        QString name = QStringLiteral("Kavrin Demo Expo 2026");
        QString accessCode = QStringLiteral("DEMO-2026");
    };

    DemoBackend();
    explicit DemoBackend(Event event);
    ~DemoBackend();

    // Serves HTTPS with `configuration` (its certificate and key) from the next listen().
    void useTls(const QSslConfiguration &configuration);

    // Listens on 127.0.0.1; port 0 picks a free one. Gives the port, 0 on failure.
    quint16 listen(quint16 port = 0);
    QString baseUrl() const;
    Event event() const { return m_event; }

    void setRegistrations(const QJsonArray &registrations);
    void setParticipants(const QJsonArray &participants);
    // From now on, before each answer with the first page of the registration list, `count`
    // registrations spread over the list get a new e-mail address, as attendees correct their
    // details between two syncs. 0 leaves the list as it is.
    void setChangesPerList(int count);
    void setAccessCodeResponse(const QJsonArray &response);
    void setTickets(const QJsonArray &tickets);
    void setApiToken(const QString &token);
    void setFault(const Fault &fault);
    void clearFaults();
    // Unreachable, as when a desk's Wi-Fi drops: the open connections close and new ones are
    // refused, until it is reachable again at the same address.
    void setReachable(bool reachable);

    // The path and query of each request received, oldest first.
    QStringList requests() const;
    // The body of the last member registration it took, byte for byte.
    QByteArray lastPostedBody() const;
    QJsonArray registrations() const;

    // Realistic registrations: non-ASCII names, missing and null fields. Deterministic.
    static QJsonArray generateRegistrations(int count, int firstNumber = 1);
    // A large fair's crowd, as ticketing platforms hand it over: the same kind of records, their
    // names drawn from fifteen scripts (Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari,
    // Bengali, Tamil, Chinese, Japanese, Korean, Thai, Georgian, Armenian, Ethiopic), so that a
    // million of them hold tens of thousands of different names. Deterministic.
    static QJsonArray generateCrowd(int count, int firstNumber = 1);

private:
    struct State;
    Event m_event;
    std::shared_ptr<State> m_state;
    QThread *m_thread;
    QObject *m_context; // lives on m_thread: what work for the server is posted to
    QHttpServer *m_server = nullptr;
    quint16 m_port = 0;
    std::shared_ptr<QSslConfiguration> m_tls;
};

} // namespace kavrin::tools

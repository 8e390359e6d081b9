/*
 * Runs an HTTP server on a thread of its own that answers an event app's API from memory: access
 * codes, paged registrations, participants, ticket types and walk-in posts. The server is created,
 * switched and deleted on that thread through blocking queued calls, while the data both threads
 * use sits in one State behind a mutex. A request is logged, matched against the configured faults
 * and then answered by its path, perhaps late, slowly or deliberately broken. useTls belongs
 * before listen, which applies it, and setReachable needs a listen before it.
 */
#include "tools/demobackend/demobackend.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace kavrin::tools {

// Held through a shared pointer by both the backend object and the server's request handler. Once
// the thread runs, its fields are read and written under `mutex`, from the caller's thread and the
// server's.
struct DemoBackend::State
{
    mutable QMutex mutex;
    // Runs parallel to registrationTexts: index i is the same record in both, so a change to one
    // has to be made to the other under the same lock.
    QJsonArray registrations;
    // Each registration's JSON, written once: a page is then put together from them, where
    // writing 10,000 records anew for every page took the server longer than the desk takes to
    // read them.
    QList<QByteArray> registrationTexts;
    // Starts with the generated participants and grows by one for each accepted walk-in.
    QJsonArray participants;
    QJsonArray accessCodeResponse;
    QJsonArray tickets;
    QString apiToken = QStringLiteral("demo-token");
    // Kept in the order they were set; where several fit a request, the last one counts.
    QList<Fault> faults;
    QStringList requests;
    QByteArray lastPostedBody;
    // The next walk-in's number, used for its id and its ticket. It starts well above the built-in
    // participants, who have 5000 to 5011.
    int nextNumber = 100000;
    int changesPerList = 0;
    int changeRounds = 0;

    // `changesPerList` registrations, spread over the list, get a new e-mail address.
    void changeSome()
    {
        // The caller holds the mutex already, and QMutex is not recursive, so it must not be
        // locked again here.
        const qsizetype size = registrations.size();
        // An empty list has to leave here, since the index below is taken modulo its size.
        if (changesPerList <= 0 || size == 0)
            return;
        // The round goes into both the index and the new address, so a record that is hit again
        // still gets a value it did not have before.
        ++changeRounds;
        const qsizetype count = std::min<qsizetype>(changesPerList, size);
        for (qsizetype k = 0; k < count; ++k) {
            // Even steps through the list, shifted by the round. With 300 records, 3 changes and
            // round 1 the steps are 0, 100 and 200 and the shift is 7919 % 300 = 119, which gives
            // 119, 219 and 19. As count never exceeds size, the indexes of one round are all
            // different.
            const qsizetype i = (k * size / count + qsizetype(changeRounds) * 7919) % size;
            QJsonObject record = registrations.at(i).toObject();
            record.insert(QStringLiteral("emailId"),
                QStringLiteral("guest%1.v%2@example.org").arg(i).arg(changeRounds));
            registrations.replace(i, record);
            registrationTexts[i] = QJsonDocument(record).toJson(QJsonDocument::Compact);
        }
    }
};

namespace {

using Status = QHttpServerResponder::StatusCode;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The records with their names drawn out to `length` characters.
QJsonArray withLongNames(const QJsonArray &records, int length)
{
    QJsonArray longer;
    for (const QJsonValue &value : records) {
        // A copy, so the stored records keep their short names.
        QJsonObject record = value.toObject();
        for (const QString &key : { QStringLiteral("fullName"), QStringLiteral("firstName") }) {
            const QString name = record.value(key).toString(QStringLiteral("Name"));
            QString drawn;
            drawn.reserve(length);
            // "Ana" at length 6 grows to "Ana Ana " and is cut to "Ana An". The added space makes
            // the text grow even when the name is empty, so the loop ends.
            while (drawn.size() < length)
                drawn += name + QLatin1Char(' ');
            drawn.truncate(length);
            record.insert(key, drawn);
        }
        longer.append(record);
    }
    return longer;
}

void answer(QHttpServerResponder &responder, const QJsonObject &object, int status = 200)
{
    responder.write(json(object), QByteArrayLiteral("application/json"), Status(status));
}

QList<QByteArray> textsOf(const QJsonArray &records)
{
    QList<QByteArray> texts;
    texts.reserve(records.size());
    // Keeps the order of the records, which pageJson and changeSome rely on when they index the
    // texts. An entry that is not an object becomes "{}".
    for (const QJsonValue &record : records)
        texts.append(QJsonDocument(record.toObject()).toJson(QJsonDocument::Compact));
    return texts;
}

// A page of the list as QJsonDocument would write it, keys in its order, from the records'
// own texts.
QByteArray pageJson(
    const QList<QByteArray> &texts, qsizetype from, qsizetype to, std::optional<qint64> totalCount)
{
    // Only a reservation: the fixed text and the largest possible count stay under 100 characters,
    // and each record adds its own length and a comma. It spares the body from being reallocated
    // as it grows.
    qsizetype size = 128;
    for (qsizetype i = from; i < to; ++i)
        size += texts.at(i).size() + 1;
    QByteArray body;
    body.reserve(size);
    // QJsonDocument writes an object's keys sorted, so a key added to this answer has to go in at
    // its alphabetical place to keep both ways of writing a page alike.
    body += "{\"message\":\"Registrations fetched\",\"response\":[";
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            body += ',';
        body += texts.at(i);
    }
    body += "],\"success\":true";
    // Without a count the key is left out altogether, not written as null or zero.
    if (totalCount)
        body += ",\"totalCount\":" + QByteArray::number(*totalCount);
    body += '}';
    return body;
}

// A 200 whose body goes out a slice every 50 ms, `bytesPerSecond` in all, as over a poor link.
// The responder is taken over: it must live until the last slice is out. A client that hangs
// up stops the rest.
void trickle(
    QHttpServerResponder &responder, QByteArray body, qint64 bytesPerSecond, QObject *context)
{
    constexpr int SliceMs = 50;
    // A responder can be moved but not copied, while the timer's lambda needs copyable captures;
    // the shared pointer solves that. The socket is then asked of `kept`, because `responder` has
    // been moved from.
    auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    const QPointer<QTcpSocket> socket(kept->socket());
    kept->writeStatusLine(Status::Ok);
    kept->writeHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    // The full length is announced before the first byte of the body, so the client knows how much
    // is still to come and where the answer ends.
    kept->writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(body.size()));
    // At 1048576 bytes per second a slice is 52428 bytes. A rate under 20 would round down to an
    // empty slice and never finish, hence the minimum of one.
    const qsizetype slice = std::max<qsizetype>(1, bytesPerSecond * SliceMs / 1000);
    // A child of the context, so destroying the context also ends answers that are still going
    // out. The context has to live in the thread that calls this.
    auto *timer = new QTimer(context);
    timer->setInterval(SliceMs);
    // The lambda is not mutable and could not change a counter captured by value, so the count
    // sits behind a pointer.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [kept, socket, body, slice, sent, timer] {
        // The QPointer turns null when the socket is deleted; a socket that still exists may
        // already be closing. Both end the answer here, before the next write.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        const qsizetype size = std::min(slice, body.size() - *sent);
        kept->writeBody(body.constData() + *sent, size);
        *sent += size;
        // Deleting the timer destroys the lambda and with it the last hold on the responder. An
        // empty body gets here on the first tick.
        if (*sent >= body.size())
            timer->deleteLater();
    });
    timer->start();
}

} // namespace

namespace {

// The records of `count` registrations from `firstNumber` on, each named by `nameOf`.
QJsonArray registrationsNamed(
    int count, int firstNumber, const std::function<std::pair<QString, QString>(int)> &nameOf)
{
    // The empty entry stands for a guest without a company: n = 9 lands on index 3, and the
    // company key is then left out further down.
    static const QStringList companies { QStringLiteral("Acme Ltd"),
        QStringLiteral("Nordlicht GmbH"), QStringLiteral("Café Olé S.A."), QString(),
        QStringLiteral("Tokyo Dynamics 東京"), QStringLiteral("Lagos Labs") };
    static const QStringList tickets { QStringLiteral("General Admission"), QStringLiteral("VIP"),
        QStringLiteral("Speaker"), QStringLiteral("Exhibitor") };

    QJsonArray list;
    // Every field follows from n alone, so the same number gives the same record on each call. The
    // remainder tests below leave out different fields for different numbers, which gives a reader
    // of the list gaps to cope with.
    for (int i = 0; i < count; ++i) {
        const int n = firstNumber + i;
        const auto [given, family] = nameOf(n);
        QJsonObject r;
        // The number in eight hexadecimal digits after a fixed prefix: 300 is 12c in hexadecimal
        // and gives "65f10000012c".
        r.insert(QStringLiteral("_id"), QStringLiteral("65f1%1").arg(n, 8, 16, QLatin1Char('0')));
        r.insert(QStringLiteral("firstName"), given);
        r.insert(QStringLiteral("fullName"), QString(given + QLatin1Char(' ') + family));
        // Ten digits in all, as the sum stays between 100000000 and 999999999: n = 1 gives
        // "9100007919". The multiplier shares no factor with the modulus, so different numbers get
        // different ids. The int product fits up to n = 271181.
        r.insert(QStringLiteral("authenticationId"),
            QStringLiteral("9%1").arg(100000000 + n * 7919 % 900000000));
        r.insert(
            QStringLiteral("phoneCode"), n % 3 ? QStringLiteral("+91") : QStringLiteral("+44"));
        // Every eleventh record has an explicit null here, whereas every thirteenth lacks the
        // ticketNumber key below. To a JSON reader these are two different cases.
        r.insert(QStringLiteral("emailId"),
            (n % 11 == 0) ? QJsonValue(QJsonValue::Null)
                          : QJsonValue(QStringLiteral("guest%1@example.org").arg(n)));
        r.insert(QStringLiteral("formattedTicketNumber"),
            QStringLiteral("TKT-%1").arg(n, 6, 10, QLatin1Char('0')));
        if (n % 13 != 0)
            r.insert(QStringLiteral("ticketNumber"), n);
        // The id carries the index of the title, so "ticket-0" and "ticket-1" agree with the
        // ticket types the constructor sets up. Every seventeenth record has no ticket at all.
        if (n % 17 != 0) {
            const QString title = tickets[n % tickets.size()];
            r.insert(QStringLiteral("ticket"),
                QJsonObject {
                    { QStringLiteral("_id"), QStringLiteral("ticket-%1").arg(n % tickets.size()) },
                    { QStringLiteral("title"), title } });
        }
        if (n % 19 != 0) {
            QJsonObject form { { QStringLiteral("PhoneNumberLength"), 10 },
                { QStringLiteral("designation0102"),
                    n % 2 ? QStringLiteral("Engineer") : QStringLiteral("Directrice") } };
            const QString company = companies[n % companies.size()];
            if (!company.isEmpty())
                form.insert(QStringLiteral("company0103"), company);
            r.insert(QStringLiteral("formData"), form);
        }
        // Registrations lie 97 seconds apart from 09:00 UTC on, so a higher number is also a later
        // one: n = 100 is 9700 seconds on, at 11:41:40. The product is taken in 64 bits.
        r.insert(QStringLiteral("createdAt"),
            QDateTime(QDate(2026, 11, 1), QTime(9, 0), Qt::UTC)
                .addSecs(qint64(n) * 97)
                .toString(Qt::ISODateWithMs));
        list.append(r);
    }
    return list;
}

} // namespace

QJsonArray DemoBackend::generateRegistrations(int count, int firstNumber)
{
    static const QStringList first { QStringLiteral("José"), QStringLiteral("Zoë"),
        QStringLiteral("Ana"), QStringLiteral("Łukasz"), QStringLiteral("Søren"),
        QStringLiteral("Aisha"), QStringLiteral("Mei"), QStringLiteral("Priya"),
        QStringLiteral("Chidi"), QStringLiteral("Björn"), QStringLiteral("Renée"),
        QStringLiteral("Mateo"), QStringLiteral("Yuki"), QStringLiteral("Olumide"),
        QStringLiteral("François"), QStringLiteral("Noor"), QStringLiteral("Ingrid"),
        QStringLiteral("Kwame") };
    static const QStringList last { QStringLiteral("García"), QStringLiteral("Müller"),
        QStringLiteral("Nakamura"), QStringLiteral("Okafor"), QStringLiteral("Kowalski"),
        QStringLiteral("Jensen"), QStringLiteral("Haddad"), QStringLiteral("Chen"),
        QStringLiteral("Sharma"), QStringLiteral("O'Brien"), QStringLiteral("Dubois"),
        QStringLiteral("Silva") };
    // n = 5 takes first[5] and, from 35 % 12, last[11]. With 18 first and 12 last names the pairs
    // repeat every 36 numbers, so a name does not identify a record; its id and ticket number do.
    return registrationsNamed(count, firstNumber, [](int n) {
        return std::pair { first[n % first.size()], last[(n * 7) % last.size()] };
    });
}

// Differs from generateRegistrations in the names alone, as both fill the other fields through
// registrationsNamed. Given and family name come from the same entry, so one person's name stays
// within one script.
QJsonArray DemoBackend::generateCrowd(int count, int firstNumber)
{
    // Given names and family names of each script, as attendees type them.
    static const QList<std::pair<QStringList, QStringList>> scripts {
        { { QStringLiteral("José"), QStringLiteral("Zoë"), QStringLiteral("Łukasz"),
              QStringLiteral("Søren"), QStringLiteral("Renée"), QStringLiteral("Mateo"),
              QStringLiteral("Ingrid"), QStringLiteral("Siobhán") },
            { QStringLiteral("García"), QStringLiteral("Müller"), QStringLiteral("Kowalski"),
                QStringLiteral("Jensen"), QStringLiteral("O'Brien"), QStringLiteral("Dubois"),
                QStringLiteral("Novák"), QStringLiteral("Van der Berg") } },
        { { QStringLiteral("Алексей"), QStringLiteral("Мария"), QStringLiteral("Дмитрий"),
              QStringLiteral("Ольга"), QStringLiteral("Иван"), QStringLiteral("Наталья") },
            { QStringLiteral("Иванов"), QStringLiteral("Смирнова"), QStringLiteral("Кузнецов"),
                QStringLiteral("Попова"), QStringLiteral("Соколов"), QStringLiteral("Шевченко") } },
        { { QStringLiteral("Γιώργος"), QStringLiteral("Ελένη"), QStringLiteral("Νίκος"),
              QStringLiteral("Μαρία") },
            { QStringLiteral("Παπαδόπουλος"), QStringLiteral("Οικονόμου"),
                QStringLiteral("Γεωργίου"), QStringLiteral("Νικολάου") } },
        { { QStringLiteral("محمد"), QStringLiteral("فاطمة"), QStringLiteral("أحمد"),
              QStringLiteral("ليلى"), QStringLiteral("يوسف") },
            { QStringLiteral("الحسن"), QStringLiteral("حداد"), QStringLiteral("العلي"),
                QStringLiteral("منصور"), QStringLiteral("خوري") } },
        { { QStringLiteral("נועה"), QStringLiteral("דוד"), QStringLiteral("מיכל"),
              QStringLiteral("יוסף") },
            { QStringLiteral("כהן"), QStringLiteral("לוי"), QStringLiteral("מזרחי"),
                QStringLiteral("פרץ") } },
        { { QStringLiteral("प्रिया"), QStringLiteral("राहुल"), QStringLiteral("अनन्या"),
              QStringLiteral("विक्रम"), QStringLiteral("स्नेहा") },
            { QStringLiteral("शर्मा"), QStringLiteral("वर्मा"), QStringLiteral("गुप्ता"),
                QStringLiteral("पटेल"), QStringLiteral("सिंह") } },
        { { QStringLiteral("অর্জুন"), QStringLiteral("তনিমা"), QStringLiteral("রবি") },
            { QStringLiteral("বসু"), QStringLiteral("চৌধুরী"), QStringLiteral("সেন") } },
        { { QStringLiteral("கார்த்திக்"), QStringLiteral("மீனா"), QStringLiteral("அருண்") },
            { QStringLiteral("சுப்பிரமணியன்"), QStringLiteral("ராஜன்"), QStringLiteral("கிருஷ்ணன்") } },
        { { QStringLiteral("伟"), QStringLiteral("芳"), QStringLiteral("娜"), QStringLiteral("磊"),
              QStringLiteral("静") },
            { QStringLiteral("王"), QStringLiteral("李"), QStringLiteral("张"),
                QStringLiteral("刘"), QStringLiteral("陈") } },
        { { QStringLiteral("陽翔"), QStringLiteral("結衣"), QStringLiteral("さくら"),
              QStringLiteral("蓮") },
            { QStringLiteral("佐藤"), QStringLiteral("鈴木"), QStringLiteral("高橋"),
                QStringLiteral("田中") } },
        { { QStringLiteral("민준"), QStringLiteral("서연"), QStringLiteral("지호"),
              QStringLiteral("하은") },
            { QStringLiteral("김"), QStringLiteral("이"), QStringLiteral("박"),
                QStringLiteral("최") } },
        { { QStringLiteral("สมชาย"), QStringLiteral("สุดา"), QStringLiteral("อนันต์") },
            { QStringLiteral("ศรีสุข"), QStringLiteral("วงศ์ใหญ่"), QStringLiteral("แก้วมณี") } },
        { { QStringLiteral("ნინო"), QStringLiteral("გიორგი"), QStringLiteral("ანა") },
            { QStringLiteral("ბერიძე"), QStringLiteral("კაპანაძე"), QStringLiteral("გელაშვილი") } },
        { { QStringLiteral("Արամ"), QStringLiteral("Անի"), QStringLiteral("Նարեկ") },
            { QStringLiteral("Հակոբյան"), QStringLiteral("Պետրոսյան"),
                QStringLiteral("Սարգսյան") } },
        { { QStringLiteral("አበበ"), QStringLiteral("ሰላም"), QStringLiteral("ዮሐንስ") },
            { QStringLiteral("ተስፋዬ"), QStringLiteral("ገብሬ"), QStringLiteral("አለሙ") } },
    };
    return registrationsNamed(count, firstNumber, [](int n) {
        // A hash of the number: neighbours in the list are not neighbours in name.
        const quint32 h = quint32(n) * 2654435761u;
        // Each choice reads the hash from a different shift, so script, given name and family name
        // do not move in step. The arithmetic is unsigned and wraps by definition. For n = 1 the
        // hash is 0x9E3779B1, and 0x9E3779 % 15 picks scripts[4].
        const auto &[given, family] = scripts[(h >> 8) % quint32(scripts.size())];
        QString first = given[(h >> 16) % quint32(given.size())];
        // A middle initial or a second given name now and then, as forms collect them.
        if ((h >> 4) % 5 == 0)
            first += QLatin1Char(' ') + given[(h >> 20) % quint32(given.size())];
        return std::pair { first, family[(h >> 24) % quint32(family.size())] };
    });
}

DemoBackend::DemoBackend()
    : DemoBackend(Event {})
{ }

// Fills the state and starts the thread, but nothing answers until listen. The state needs no lock
// yet, because no other thread can see it.
DemoBackend::DemoBackend(Event event)
    : m_event(std::move(event))
    , m_state(std::make_shared<State>())
    , m_thread(new QThread)
    , m_context(new QObject)
{
    m_state->registrations = generateRegistrations(300);
    m_state->registrationTexts = textsOf(m_state->registrations);
    // Numbered 5000 to 5011, so they form a list of their own beside the registrations.
    m_state->participants = generateRegistrations(12, 5000);
    // The second type has a null lastBulkSend and the first lacks the key, so a client meets both
    // forms.
    m_state->tickets
        = QJsonArray { QJsonObject { { QStringLiteral("_id"), QStringLiteral("ticket-0") },
                           { QStringLiteral("title"), QStringLiteral("General Admission") } },
              QJsonObject { { QStringLiteral("_id"), QStringLiteral("ticket-1") },
                  { QStringLiteral("title"), QStringLiteral("VIP") },
                  { QStringLiteral("lastBulkSend"), QJsonValue(QJsonValue::Null) } } };
    // Built from the event given to the constructor. The request handler compares against the same
    // id, so a client that takes the id from this answer gets filled lists.
    m_state->accessCodeResponse
        = QJsonArray { QJsonObject { { QStringLiteral("_id"), QStringLiteral("code-1") },
            { QStringLiteral("accessCode"), m_event.accessCode },
            { QStringLiteral("event"),
                QJsonObject { { QStringLiteral("_id"), m_event.id },
                    { QStringLiteral("value"), m_event.name } } },
            { QStringLiteral("used"), false },
            { QStringLiteral("createdAt"), QStringLiteral("2026-10-01T08:00:00.000Z") },
            { QStringLiteral("__v"), 0 } } };
    m_thread->setObjectName(QStringLiteral("demo-backend"));
    // The context has no parent, which moveToThread requires. It is the receiver through which
    // calls are queued to the server's thread.
    m_context->moveToThread(m_thread);
    m_thread->start();
}

DemoBackend::~DemoBackend()
{
    // Null when listen was never called. The server's sockets and timers belong to the worker
    // thread, so it is deleted there, and the blocking call makes sure of that before the event
    // loop is told to quit.
    if (m_server)
        QMetaObject::invokeMethod(
            m_server, [server = m_server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // Its thread has finished by now, so nothing can be running in it when it is deleted from
    // here.
    delete m_context;
    delete m_thread;
}

// Port 0 lets the system choose a free one; the result is the port in use, or 0 when listening
// failed. It must not be called on the worker thread, where the blocking call would wait for
// itself.
quint16 DemoBackend::listen(quint16 port)
{
    const std::shared_ptr<State> state = m_state;
    const Event event = m_event;
    QMetaObject::invokeMethod(
        m_context,
        [this, port, state, event] {
            m_server = new QHttpServer;
            QHttpServer *server = m_server;
            // No routes are registered, so every request ends up in this handler, on the worker
            // thread. That gives logging and fault matching a single place ahead of all the
            // answers.
            m_server->setMissingHandler([state, event, server](const QHttpServerRequest &request,
                                            QHttpServerResponder &&responder) {
                const QString path = request.url().path();
                const QUrlQuery query = request.query();
                const bool isPost = request.method() == QHttpServerRequest::Method::Post;
                const QByteArray authorization = request.value("Authorization");
                // Copied out now because the answer may be given after the handler has returned,
                // when the request can no longer be read.
                const QByteArray requestBody = request.body();
                Fault fault;
                bool faulty = false;
                {
                    // This lock ends with its block. respond may run in this same call and locks
                    // the mutex again, which would deadlock if it were still held.
                    QMutexLocker lock(&state->mutex);
                    state->requests.append(path
                        + (request.url().hasQuery()
                                ? QLatin1Char('?') + request.url().query(QUrl::FullyEncoded)
                                : QString()));
                    const QString rawQuery = request.url().query(QUrl::FullyEncoded);
                    // The path is matched as a prefix, so "/api/v1/ticket" also fits
                    // "/api/v1/ticket-registration/all", and an empty query fits every query.
                    // There is no break, so the last fit wins. The fault is copied and stays as it
                    // was when the request came in.
                    for (const Fault &f : std::as_const(state->faults)) {
                        if (path.startsWith(f.path)
                            && (f.query.isEmpty() || rawQuery.contains(f.query))) {
                            fault = f;
                            faulty = true;
                        }
                    }
                }
                // Faults that replace the whole answer come first, each with its own return, so
                // when several are set on one fault the earliest test decides. The remaining ones
                // only bend the regular answers further down. Everything needed is captured by
                // value, since this may run late.
                const auto respond = [=](QHttpServerResponder &responder) {
                    if (faulty && fault.status && !fault.location.isEmpty()) {
                        responder.write(QByteArray(),
                            { { QByteArrayLiteral("Location"), fault.location } },
                            Status(fault.status));
                        return;
                    }
                    if (faulty && fault.status) {
                        answer(responder,
                            QJsonObject { { QStringLiteral("success"), false },
                                { QStringLiteral("message"),
                                    QStringLiteral("Fault %1").arg(fault.status) } },
                            fault.status);
                        return;
                    }
                    // Status and content type both claim good JSON, so the client can notice the
                    // trouble only when it parses the body.
                    if (faulty && fault.malformed) {
                        responder.write(QByteArrayLiteral("<html>Service unavailable</html>"),
                            QByteArrayLiteral("application/json"), Status::Ok);
                        return;
                    }
                    if (faulty && !fault.contentType.isEmpty()) {
                        responder.write(fault.body, fault.contentType, Status::Ok);
                        return;
                    }
                    if (faulty && fault.bodyBytes > 0) {
                        // One long text in an otherwise ordinary answer.
                        QByteArray body = QByteArrayLiteral("{\"success\":true,\"message\":\"");
                        const qsizetype head = body.size();
                        // Two bytes are kept back for the closing quote and brace: for 1000 the
                        // body is filled to 998 and ends at exactly 1000. A size smaller than the
                        // opening text does not cut into it.
                        body.resize(std::max<qsizetype>(fault.bodyBytes - 2, head), 'x');
                        body.append("\"}");
                        responder.write(body, QByteArrayLiteral("application/json"), Status::Ok);
                        return;
                    }
                    if (faulty && fault.nesting > 0) {
                        // Well-formed JSON whose one difficulty is its depth: `nesting` arrays
                        // inside each other, within one object.
                        const QByteArray body = QByteArrayLiteral("{\"response\":")
                            + QByteArray(fault.nesting, '[') + QByteArray(fault.nesting, ']')
                            + QByteArrayLiteral("}");
                        responder.write(body, QByteArrayLiteral("application/json"), Status::Ok);
                        return;
                    }

                    // Held for the rest of the answer, because a list request may change records
                    // and a post adds a participant. A trickled answer does not hold it for long:
                    // its body is finished here and the slices go out from a timer.
                    QMutexLocker lock(&state->mutex);
                    const QString eventId
                        = query.queryItemValue(QStringLiteral("event"), QUrl::FullyDecoded);
                    // The origin answers too: the app probes it when no probe address is set.
                    if (path == QLatin1String("/probe") || path == QLatin1String("/")) {
                        responder.write(QByteArrayLiteral("ok"), QByteArrayLiteral("text/plain"));
                    } else if (path == QLatin1String("/api/v1/access-code")) {
                        const QString code = query.queryItemValue(
                            QStringLiteral("accessCode"), QUrl::FullyDecoded);
                        // An unknown code is no error: it gets a success with an empty response
                        // and a count of 0.
                        QJsonArray matches;
                        for (const QJsonValue &item : std::as_const(state->accessCodeResponse)) {
                            if (item.toObject().value(QStringLiteral("accessCode")).toString()
                                == code)
                                matches.append(item);
                        }
                        answer(responder,
                            { { QStringLiteral("success"), true },
                                { QStringLiteral("message"), QStringLiteral("Access codes") },
                                { QStringLiteral("response"), matches },
                                { QStringLiteral("count"), matches.size() } });
                    } else if (path == QLatin1String("/api/v1/ticket-registration/all")) {
                        // Pages as the real backend gives them: "limit" records from "skip" on,
                        // with the count of all of them. A sync starts with the first page.
                        if (eventId == event.id
                            && query.queryItemValue(QStringLiteral("skip")).toLongLong() == 0)
                            state->changeSome();
                        // Taken after changeSome, so the first page already shows the new
                        // addresses, and later pages, whose skip is above zero, do not change them
                        // again. Another event gets an empty list and a total of 0.
                        const QList<QByteArray> all
                            = eventId == event.id ? state->registrationTexts : QList<QByteArray>();
                        bool known = false;
                        qsizetype skip = query.queryItemValue(QStringLiteral("skip")).toLongLong();
                        qsizetype limit
                            = query.queryItemValue(QStringLiteral("limit")).toLongLong(&known);
                        // A limit that is missing, unreadable, zero or negative means the whole
                        // list. A missing or unreadable skip has already become 0 through
                        // toLongLong.
                        if (!known || limit <= 0)
                            limit = all.size();
                        // With ignoreSkip every request is given the first page again, whatever it
                        // asked for.
                        if (skip < 0 || (faulty && fault.ignoreSkip))
                            skip = 0;
                        // With 300 records, skip 200 and limit 200 give records 200 to 299. Skip
                        // 500 is pulled back to 300, which gives an empty page that still reports
                        // a total of 300.
                        const qsizetype from = std::min(skip, all.size());
                        const qsizetype to = std::min(all.size(), from + limit);
                        std::optional<qint64> totalCount = all.size();
                        // A claimed total takes precedence over leaving the total out, and a
                        // negative one means that nothing is claimed. Neither changes which
                        // records are sent.
                        if (faulty && fault.claimedTotal >= 0)
                            totalCount = fault.claimedTotal;
                        else if (faulty && fault.omitTotalCount)
                            totalCount = std::nullopt;
                        QByteArray body;
                        // The prepared texts hold the original names, so this page is built from
                        // the records themselves, and from its own slice of them only.
                        if (faulty && fault.nameLength > 0) {
                            QJsonArray page;
                            for (qsizetype i = from; i < to; ++i)
                                page.append(state->registrations.at(i));
                            QJsonObject answered { { QStringLiteral("success"), true },
                                { QStringLiteral("message"),
                                    QStringLiteral("Registrations fetched") },
                                { QStringLiteral("response"),
                                    withLongNames(page, fault.nameLength) } };
                            if (totalCount)
                                answered.insert(QStringLiteral("totalCount"), *totalCount);
                            body = json(answered);
                        } else {
                            body = pageJson(all, from, to, totalCount);
                        }
                        // The server is the timer's parent, so deleting the server stops slices
                        // that are still due.
                        if (faulty && fault.bytesPerSecond > 0)
                            trickle(responder, body, fault.bytesPerSecond, server);
                        else
                            responder.write(body, QByteArrayLiteral("application/json"));
                    } else if (path
                        == QLatin1String("/api/v1/ticket-registration/participant-type")) {
                        // Unlike the registrations, this list comes under "data", with the
                        // requested event echoed beside it, and it is not paged.
                        const QJsonObject answered { { QStringLiteral("success"), true },
                            { QStringLiteral("event"), eventId },
                            { QStringLiteral("data"),
                                eventId != event.id ? QJsonArray()
                                    : faulty && fault.nameLength > 0
                                    ? withLongNames(state->participants, fault.nameLength)
                                    : state->participants } };
                        if (faulty && fault.bytesPerSecond > 0)
                            trickle(responder, json(answered), fault.bytesPerSecond, server);
                        else
                            answer(responder, answered);
                    } else if (path == QLatin1String("/api/v1/ticket")) {
                        // The ticket types are its one event's; another event has none here.
                        const QJsonArray tickets
                            = eventId == event.id ? state->tickets : QJsonArray();
                        answer(responder,
                            { { QStringLiteral("success"), true },
                                { QStringLiteral("message"), QStringLiteral("Tickets") },
                                { QStringLiteral("response"), tickets },
                                { QStringLiteral("count"), tickets.size() } });
                    } else if (path.startsWith(QLatin1String("/api/v1/ticket-registration/"))
                        && isPost) {
                        // Only this branch looks at the token. The whole header is compared byte
                        // by byte, so the word Bearer, its case and the single space count too.
                        // The two list paths are tested earlier, so a post to either of them does
                        // not get here.
                        if (authorization != "Bearer " + state->apiToken.toUtf8()) {
                            answer(responder,
                                { { QStringLiteral("success"), false },
                                    { QStringLiteral("message"), QStringLiteral("Unauthorized") } },
                                401);
                            return;
                        }
                        // A body that is not a JSON object becomes an empty one and is turned down
                        // by the check on required fields.
                        const QJsonObject posted = QJsonDocument::fromJson(requestBody).object();
                        const QJsonObject phone
                            = posted.value(QStringLiteral("authenticationId")).toObject();
                        // The last part of the path names the ticket type: a post to
                        // "/api/v1/ticket-registration/ticket-1" gives "ticket-1".
                        const QString ticketId = path.section(QLatin1Char('/'), -1);
                        // toString gives an empty text for a value that is not a string, so a
                        // phone number posted as a JSON number is refused with a 400 as well.
                        if (posted.value(QStringLiteral("firstName")).toString().isEmpty()
                            || phone.value(QStringLiteral("number")).toString().isEmpty()) {
                            answer(responder,
                                { { QStringLiteral("success"), false },
                                    { QStringLiteral("message"),
                                        QStringLiteral("firstName and authenticationId.number are "
                                                       "required") } },
                                400);
                            return;
                        }
                        // Stored as the backend lists its participants, not as it was posted.
                        const int number = state->nextNumber++;
                        QJsonObject member;
                        member.insert(
                            QStringLiteral("_id"), QStringLiteral("walkin-%1").arg(number));
                        member.insert(
                            QStringLiteral("firstName"), posted.value(QStringLiteral("firstName")));
                        // firstName is the one name this branch reads, so it serves as the full
                        // name too.
                        member.insert(
                            QStringLiteral("fullName"), posted.value(QStringLiteral("firstName")));
                        member.insert(QStringLiteral("authenticationId"),
                            phone.value(QStringLiteral("number")));
                        // The country code is expected as a JSON number: 91 becomes "+91". A
                        // string would come out as "+0".
                        member.insert(QStringLiteral("phoneCode"),
                            QStringLiteral("+%1").arg(
                                phone.value(QStringLiteral("country")).toInt()));
                        // When no e-mail was posted the value is undefined, and inserting that
                        // into a QJsonObject leaves the key out.
                        member.insert(
                            QStringLiteral("emailId"), posted.value(QStringLiteral("emailId")));
                        member.insert(QStringLiteral("formattedTicketNumber"),
                            QStringLiteral("TKT-%1").arg(number, 6, 10, QLatin1Char('0')));
                        member.insert(QStringLiteral("ticketNumber"), number);
                        // An unknown ticket type is not refused: the member is stored without a
                        // ticket and the answer is still a 201.
                        for (const QJsonValue &ticket : std::as_const(state->tickets)) {
                            if (ticket.toObject().value(QStringLiteral("_id")).toString()
                                == ticketId)
                                member.insert(QStringLiteral("ticket"),
                                    QJsonObject { { QStringLiteral("_id"), ticketId },
                                        { QStringLiteral("title"),
                                            ticket.toObject().value(QStringLiteral("title")) } });
                        }
                        member.insert(QStringLiteral("createdAt"),
                            QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
                        // The next participant list includes this member; the registration list
                        // does not change. The posted body is remembered from here on, so a
                        // refused post leaves the earlier one in place.
                        state->participants.append(member);
                        state->lastPostedBody = requestBody;
                        answer(responder,
                            { { QStringLiteral("status"), QStringLiteral("success") },
                                { QStringLiteral("success"), true },
                                { QStringLiteral("message"),
                                    QStringLiteral(
                                        "Registration successful. OTP sent to the attendee.") },
                                { QStringLiteral("data"), member } },
                            201);
                    } else {
                        answer(responder,
                            { { QStringLiteral("success"), false },
                                { QStringLiteral("message"), QStringLiteral("Not found") } },
                            404);
                    }
                };
                if (!faulty || fault.delayMs <= 0) {
                    respond(responder);
                    return;
                }
                // A slow answer waits on a timer, so the other requests are answered meanwhile,
                // as a real backend's are.
                // A client that hung up meanwhile is not answered: its socket is gone.
                auto waiting = std::make_shared<QHttpServerResponder>(std::move(responder));
                const QPointer<QTcpSocket> socket(waiting->socket());
                // respond reads the state when the timer fires, so data set during the delay
                // appears in the answer, while the fault is the one found on arrival. With the
                // server as context, the call is dropped if the server is deleted first.
                QTimer::singleShot(fault.delayMs, server, [respond, waiting, socket] {
                    if (socket && socket->state() == QAbstractSocket::ConnectedState)
                        respond(*waiting);
                });
            });
            // The configuration has to be in place before the server starts to listen; a later
            // useTls does not reach a running one.
            if (m_tls)
                m_server->sslSetup(*m_tls);
            m_port = m_server->listen(QHostAddress::LocalHost, port);
        },
        Qt::BlockingQueuedConnection);
    // The blocking call has returned, so the worker thread has already stored the port.
    return m_port;
}

// Takes the server off the network and brings it back without losing its data or its handler. It
// uses m_server and m_port, so listen must have come first, and it must be called from outside the
// worker thread.
void DemoBackend::setReachable(bool reachable)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, reachable] {
            const QList<QTcpServer *> listeners = m_server->servers();
            for (QTcpServer *listener : listeners) {
                if (reachable) {
                    // Listens on the same port as before, so a client's URL stays good. Asking
                    // twice for a reachable server does nothing the second time.
                    if (!listener->isListening())
                        listener->listen(QHostAddress::LocalHost, m_port);
                    continue;
                }
                // Closing stops new connections only. Those already accepted would go on being
                // answered, so they are aborted one by one.
                listener->close();
                // The connections it accepted are its children.
                const QList<QTcpSocket *> open = listener->findChildren<QTcpSocket *>();
                for (QTcpSocket *socket : open)
                    socket->abort();
            }
        },
        Qt::BlockingQueuedConnection);
}

// The port is filled in by listen, so the URL is of use only after it. The scheme follows m_tls
// alone, another reason to call useTls before listening.
QString DemoBackend::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QLatin1String("https") : QLatin1String("http"))
        .arg(m_port);
}

void DemoBackend::useTls(const QSslConfiguration &configuration)
{
    m_tls = std::make_shared<QSslConfiguration>(configuration);
}

// Turns a name into a ready fault, or nullopt for a name it does not know. The path is a prefix
// that covers the registration list, the participants and the walk-in post. Not every fault shows
// on each of them: claimed-total, for one, affects the registration list alone.
std::optional<DemoBackend::Fault> DemoBackend::Fault::badData(const QString &name)
{
    Fault f;
    f.path = QStringLiteral("/api/v1/ticket-registration");
    if (name == QLatin1String("huge-body"))
        f.bodyBytes = 200 * 1024 * 1024;
    else if (name == QLatin1String("deep-json"))
        f.nesting = 100000;
    else if (name == QLatin1String("claimed-total"))
        f.claimedTotal = 10000000;
    else if (name == QLatin1String("long-names"))
        f.nameLength = 100000;
    else if (name == QLatin1String("slow"))
        f.bytesPerSecond = 1024 * 1024;
    else
        return std::nullopt;
    return f;
}

// Records and texts are replaced under one lock, so a request never finds the two lists out of
// step.
void DemoBackend::setRegistrations(const QJsonArray &registrations)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->registrations = registrations;
    m_state->registrationTexts = textsOf(registrations);
}

// Takes effect with the next request for a first page of the event's registrations. Zero or less
// turns the changes off, and the addresses already changed stay.
void DemoBackend::setChangesPerList(int count)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->changesPerList = count;
}

// Replaces the whole list, including walk-ins accepted so far.
void DemoBackend::setParticipants(const QJsonArray &participants)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->participants = participants;
}

// The new entries are still filtered by the code a client asks for, so each needs an accessCode to
// be found.
void DemoBackend::setAccessCodeResponse(const QJsonArray &response)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->accessCodeResponse = response;
}

void DemoBackend::setTickets(const QJsonArray &tickets)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->tickets = tickets;
}

void DemoBackend::setApiToken(const QString &token)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->apiToken = token;
}

// Adds to the faults already set. To change the behaviour of a path, a later fault overrides an
// earlier one that fits the same request.
void DemoBackend::setFault(const Fault &fault)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->faults.append(fault);
}

// A delayed answer already under way keeps the copy of its fault that it took on arrival.
void DemoBackend::clearFaults()
{
    QMutexLocker lock(&m_state->mutex);
    m_state->faults.clear();
}

// A copy taken under the lock, oldest request first, each as its path with the query still
// percent-encoded. Requests answered with a fault are in it too.
QStringList DemoBackend::requests() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->requests;
}

QByteArray DemoBackend::lastPostedBody() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->lastPostedBody;
}

// Includes the addresses changed by list requests, so it can differ from what setRegistrations was
// given.
QJsonArray DemoBackend::registrations() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->registrations;
}

} // namespace kavrin::tools

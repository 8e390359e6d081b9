#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <unistd.h>

namespace testsupport {

// How a test's broker is set up.
struct MosquittoOptions
{
    bool persistent = false;
    // user and password of the one account; anonymous desks are refused when set.
    QString user;
    QString password;
    // A self-signed certificate for 127.0.0.1: the broker speaks TLS only.
    bool tls = false;
    // With `tls`: a desk is admitted by a certificate of a throwaway CA (clientCertificate(),
    // clientKey()) and refused without one.
    bool clientCertificates = false;
    // More accounts beside `user`, and the broker's rules of who writes what (the venue's are
    // packaging/mosquitto/kavrin.acl).
    QList<std::pair<QString, QString>> accounts;
    QString aclFile;
    // A bridge to the (anonymous) broker on this loopback port, as a second hall's hub joins the
    // first: every record of every event both ways, retried within a second when it drops.
    quint16 bridgeTo = 0;
};

// A mosquitto of the test's own on a free loopback port, with a configuration the test writes:
// never the machine's service. It can be stopped and started again on the same port, keeping
// its retained messages when `persistent`. `reason()` says why it could not start.
class MosquittoFixture
{
public:
    using Options = MosquittoOptions;

    explicit MosquittoFixture(Options options = {})
        : m_options(std::move(options))
    {
        m_binary = QStandardPaths::findExecutable(QStringLiteral("mosquitto"),
            { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin") });
        if (m_binary.isEmpty()) {
            m_reason = QStringLiteral("mosquitto is not installed (run scripts/setup-deps)");
            return;
        }
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            m_port = probe.serverPort();
        }
        // As a venue's hub must be set up: a joining desk gets every retained print of the
        // event at once, and mosquitto drops what passes the queue of a client (1,000 by
        // default).
        QString config
            = QStringLiteral("listener %1 127.0.0.1\nmax_queued_messages 1000000\n").arg(m_port);
        // Started as root, mosquitto would become the user "mosquitto", who may not read the
        // test's own folder.
        if (::getuid() == 0)
            config += QStringLiteral("user root\n");
        if (m_options.persistent)
            config
                += QStringLiteral("persistence true\npersistence_location %1/\n").arg(m_dir.path());
        QList<std::pair<QString, QString>> accounts = m_options.accounts;
        if (!m_options.user.isEmpty())
            accounts.prepend({ m_options.user, m_options.password });
        if (!accounts.isEmpty()) {
            const QString passwords = m_dir.filePath(QStringLiteral("passwords"));
            QFile(passwords).open(QIODevice::WriteOnly);
            for (const auto &[user, password] : std::as_const(accounts)) {
                if (QProcess::execute(QStringLiteral("mosquitto_passwd"),
                        { QStringLiteral("-b"), passwords, user, password })
                    != 0) {
                    m_reason = QStringLiteral("mosquitto_passwd failed");
                    return;
                }
            }
            config += QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(passwords);
            if (!m_options.aclFile.isEmpty())
                config += QStringLiteral("acl_file %1\n").arg(m_options.aclFile);
        } else {
            config += QStringLiteral("allow_anonymous true\n");
        }
        if (m_options.tls) {
            const QString key = m_dir.filePath(QStringLiteral("hub.key"));
            if (!selfSigned(QStringLiteral("/CN=127.0.0.1"), key, certificate(),
                    { QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1") })) {
                m_reason = QStringLiteral("openssl could not make a certificate");
                return;
            }
            config += QStringLiteral("certfile %1\nkeyfile %2\n").arg(certificate(), key);
            // The desk's certificate is its own CA: the broker trusts that one alone.
            if (m_options.clientCertificates) {
                if (!selfSigned(QStringLiteral("/CN=desk"), clientKey(), clientCertificate())) {
                    m_reason = QStringLiteral("openssl could not make a desk's certificate");
                    return;
                }
                config += QStringLiteral("cafile %1\nrequire_certificate true\n")
                              .arg(clientCertificate());
            }
        }
        if (m_options.bridgeTo != 0)
            config += QStringLiteral("connection hall\naddress 127.0.0.1:%1\n"
                                     "topic kavrin/v1/# both 1\nrestart_timeout 1 1\n")
                          .arg(m_options.bridgeTo);
        QFile file(m_dir.filePath(QStringLiteral("mosquitto.conf")));
        file.open(QIODevice::WriteOnly);
        file.write(config.toUtf8());
        file.close();
        if (!start())
            m_reason = QStringLiteral("mosquitto did not start: ") + m_output;
    }

    ~MosquittoFixture() { stop(); }

    // A key and a certificate for `subject` that signs itself, valid for two days.
    static bool selfSigned(const QString &subject, const QString &keyFile,
        const QString &certificateFile, const QStringList &more = {})
    {
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
            QStringList { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                QStringLiteral("2"), QStringLiteral("-subj"), subject }
                + more
                + QStringList {
                    QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certificateFile });
        return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
    }

    QString reason() const { return m_reason; }
    quint16 port() const { return m_port; }
    QString url() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_options.tls ? QStringLiteral("mqtts") : QStringLiteral("mqtt"))
            .arg(m_port);
    }
    QString certificate() const { return m_dir.filePath(QStringLiteral("hub.crt")); }
    QString clientCertificate() const { return m_dir.filePath(QStringLiteral("desk.crt")); }
    QString clientKey() const { return m_dir.filePath(QStringLiteral("desk.key")); }

    bool start()
    {
        m_broker = std::make_unique<QProcess>();
        m_broker->setProcessChannelMode(QProcess::MergedChannels);
        m_broker->start(
            m_binary, { QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf")) });
        if (!m_broker->waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200))
                return true;
            if (m_broker->state() == QProcess::NotRunning) {
                m_output = QString::fromUtf8(m_broker->readAll());
                return false;
            }
            QThread::msleep(20);
        }
        return false;
    }

    // Ends the broker as a venue's power cut would not: cleanly, so that a persistent one
    // keeps its retained messages.
    void stop()
    {
        if (!m_broker)
            return;
        m_broker->terminate();
        if (!m_broker->waitForFinished(5000))
            m_broker->kill();
        m_broker->waitForFinished(2000);
        m_broker.reset();
    }

    // Ends the broker as a power cut would: a persistent one loses what it had not saved yet.
    void kill()
    {
        if (!m_broker)
            return;
        m_broker->kill();
        m_broker->waitForFinished(2000);
        m_broker.reset();
    }

    // Publishes `body` on `topic`, retained, as another client of the hub would, with the
    // account `user` when given.
    bool publish(const QByteArray &topic, const QByteArray &body, const QString &user = {},
        const QString &password = {}) const
    {
        QStringList arguments { QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
            QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-q"),
            QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("-t"),
            QString::fromUtf8(topic), QStringLiteral("-s") };
        if (!user.isEmpty())
            arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
        QProcess publisher;
        publisher.start(QStringLiteral("mosquitto_pub"), arguments);
        publisher.write(body);
        publisher.closeWriteChannel();
        return publisher.waitForFinished(10000) && publisher.exitCode() == 0;
    }

private:
    Options m_options;
    QTemporaryDir m_dir;
    QString m_binary;
    QString m_reason;
    QString m_output;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_broker;
};

} // namespace testsupport

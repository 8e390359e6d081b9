/*
 * Creating a JobFolder first deletes the job folders of processes that are gone, then makes this
 * run's own; destroying it deletes that folder with its contents. The process id in the folder
 * name links the two steps.
 */
#include "host/jobfolder.h"

#include "host/hostlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <signal.h>

namespace kavrin::host {
namespace {

const QString Prefix = QStringLiteral("kavrin-jobs-");

// Signal 0 only tests that the process exists, and EPERM means it does but under another user.
// Zero and negative ids would address process groups.
bool isRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

JobFolder::JobFolder(const QString &base)
{
    QDir dir(base);
    const QStringList runs = dir.entryList({ Prefix + QLatin1Char('*') }, QDir::Dirs);
    for (const QString &run : runs) {
        bool number = false;
        // "kavrin-jobs-4711-ab12" gives 4711; a folder without a number there is left alone.
        const qint64 pid
            = run.mid(Prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&number);
        if (number && pid != QCoreApplication::applicationPid() && !isRunning(pid)) {
            QDir(dir.filePath(run)).removeRecursively();
            HostLog::write(QStringLiteral("Removed the job files an earlier run left: ") + run);
        }
    }
    // One folder per plug-in: two plug-ins of one process (as in tests) never share one.
    m_path = dir.filePath(Prefix + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(12));
    dir.mkpath(m_path);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

JobFolder::~JobFolder()
{
    QDir(m_path).removeRecursively();
}

} // namespace kavrin::host

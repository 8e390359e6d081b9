// Opens the cache file named on the command line the way the app does, which brings it to the
// current schema, and says "done N" on its standard output, N being how many times SQLite wrote,
// truncated, synced or deleted a file on the way. With a second argument K, it kills itself with
// SIGKILL just before the K-th of those: the disk then holds what a power cut or a kill at that
// moment of the upgrade would leave, and each K is another such moment.

#include "app/database/databaseservice.h"

#include "support/awaittask.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_counting;
std::atomic<long> g_changes { 0 };
long g_killAt = 0;

void aboutToChangeTheDisk()
{
    if (++g_changes == g_killAt)
        ::kill(::getpid(), SIGKILL);
}

// A file of the counting VFS: SQLite's own file, right behind it.
struct CountingFile
{
    sqlite3_file base;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

sqlite3_file *realOf(sqlite3_file *file)
{
    return reinterpret_cast<CountingFile *>(file)->real();
}

int closeFile(sqlite3_file *f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}
int readFile(sqlite3_file *f, void *data, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xRead(realOf(f), data, amount, offset);
}
int writeFile(sqlite3_file *f, const void *data, int amount, sqlite3_int64 offset)
{
    aboutToChangeTheDisk();
    return realOf(f)->pMethods->xWrite(realOf(f), data, amount, offset);
}
int truncateFile(sqlite3_file *f, sqlite3_int64 size)
{
    aboutToChangeTheDisk();
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int syncFile(sqlite3_file *f, int flags)
{
    aboutToChangeTheDisk();
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int lockFile(sqlite3_file *f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int unlockFile(sqlite3_file *f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int checkReservedLock(sqlite3_file *f, int *out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int sectorSize(sqlite3_file *f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int deviceCharacteristics(sqlite3_file *f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// The cache runs in rollback-journal mode: a file without shared memory, so version 1 is all.
const sqlite3_io_methods CountingMethods = { 1, closeFile, readFile, writeFile, truncateFile,
    syncFile, fileSize, lockFile, unlockFile, checkReservedLock, fileControl, sectorSize,
    deviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };

int openFile(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *counting = reinterpret_cast<CountingFile *>(file);
    counting->base.pMethods = nullptr;
    const int status = g_real->xOpen(g_real, name, counting->real(), flags, outFlags);
    if (counting->real()->pMethods)
        counting->base.pMethods = &CountingMethods;
    return status;
}

int deleteFile(sqlite3_vfs *, const char *name, int syncDir)
{
    aboutToChangeTheDisk();
    return g_real->xDelete(g_real, name, syncDir);
}

void installCountingVfs()
{
    g_real = sqlite3_vfs_find(nullptr);
    g_counting = *g_real;
    g_counting.iVersion = 1;
    g_counting.zName = "counting";
    g_counting.szOsFile = int(sizeof(CountingFile)) + g_real->szOsFile;
    g_counting.xOpen = openFile;
    g_counting.xDelete = deleteFile;
    sqlite3_vfs_register(&g_counting, 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3)
        return 2;
    if (arguments.size() == 3)
        g_killAt = arguments.at(2).toLong();
    installCountingVfs();
    kavrin::app::DatabaseService service([path = arguments.at(1)] { return path; });
    testsupport::awaitTask(service.initialize());
    QTextStream out(stdout);
    const bool has = testsupport::awaitTask(service.hasLocalRegistrations(QStringLiteral("evt-A")));
    out << (has ? "done " : "empty ") << g_changes.load() << Qt::endl;
    return 0;
}

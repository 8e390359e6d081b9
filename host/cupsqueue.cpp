/*
 * Asks the CUPS scheduler about queues and jobs, partly through ready-made libcups calls and
 * partly through IPP requests built by hand. Each operation that contacts the scheduler first sets
 * the password callback for its own thread, then sends, copies the answer into Qt values and frees
 * what libcups allocated. Nothing is cached here between calls. What does carry over is libcups'
 * own per-thread state, above all the last error, so an outcome has to be read on the thread that
 * made the request, before the next one.
 */
#include "host/cupsqueue.h"

#include <QRegularExpression>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>

namespace kavrin::host {
namespace {

// A desk has no one to type a password for CUPS: an operation that needs one is refused.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    // Null ends the authentication attempt, so the request comes back with an error status instead
    // of waiting for input.
    return nullptr;
}

// libcups keeps the password callback per thread, and these calls run on whichever pool thread
// is free: each call sets it for its own thread. It is a pointer stored, nothing more.
void neverPrompt()
{
    cupsSetPasswordCB2(noPassword, nullptr);
}

QByteArray printerUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    const QByteArray name = queue.toUtf8();
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
        "/printers/%s", name.constData());
    return QByteArray(uri);
}

CupsQueue::JobState jobStateOf(ipp_jstate_t state)
{
    using S = CupsQueue::JobState;
    switch (state) {
    case IPP_JSTATE_PENDING:
        return S::Pending;
    case IPP_JSTATE_HELD:
        return S::Held;
    case IPP_JSTATE_PROCESSING:
        return S::Processing;
    case IPP_JSTATE_STOPPED:
        return S::Stopped;
    case IPP_JSTATE_CANCELED:
        return S::Cancelled;
    case IPP_JSTATE_ABORTED:
        return S::Aborted;
    case IPP_JSTATE_COMPLETED:
        return S::Completed;
    }
    // There is no default case above, so any number outside the named states ends up here.
    return S::Unknown;
}

} // namespace

CupsQueue::State CupsQueue::state(const QString &queue)
{
    neverPrompt();
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = printerUri(queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char *const wanted[]
        = { "printer-state", "printer-state-reasons", "printer-state-message" };
    // The count 3 must match the length of `wanted`.
    ippAddStrings(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    // cupsDoRequest frees the request, even when it fails; only the response is left for us to
    // delete.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    State state;
    if (!response)
        return state;
    // The IPP success codes run up to this one. An error status, such as the one for a queue that
    // does not exist, leaves `known` false just as a missing response does.
    if (ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        state.known = true;
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
            switch (ippGetInteger(a, 0)) {
            case IPP_PSTATE_IDLE:
                state.state = QStringLiteral("idle");
                break;
            case IPP_PSTATE_PROCESSING:
                state.state = QStringLiteral("processing");
                break;
            // Any value other than idle or processing is reported as stopped.
            default:
                state.state = QStringLiteral("stopped");
                break;
            }
        }
        if (ipp_attribute_t *a
            = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
            // "media-empty-warning" becomes "media-empty". Two reasons that differ only in
            // severity therefore become equal, which is why duplicates are checked after the
            // suffix is cut.
            static const QRegularExpression severity(QStringLiteral("-(report|warning|error)$"));
            for (int i = 0; i < ippGetCount(a); ++i) {
                QString reason = QString::fromUtf8(ippGetString(a, i, nullptr));
                reason.remove(severity);
                if (!reason.isEmpty() && reason != QLatin1String("none")
                    && !state.reasons.contains(reason))
                    state.reasons.append(reason);
            }
        }
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.message = QString::fromUtf8(ippGetString(a, 0, nullptr));
    }
    ippDelete(response);
    return state;
}

std::optional<QMap<int, CupsQueue::JobState>> CupsQueue::jobStates(
    const QString &queue, const QList<int> &jobIds)
{
    const std::optional<QList<Job>> listed = jobs(queue);
    if (!listed)
        return std::nullopt;
    QMap<int, JobState> states;
    // Each requested id gets an entry up front, so the result covers them all. Asked for 7 and 9
    // while the scheduler lists 7 and 8, it holds the state of 7 and Unknown for 9; 8 is left out.
    for (int id : jobIds)
        states.insert(id, JobState::Unknown);
    for (const Job &job : *listed) {
        if (states.contains(job.id))
            states.insert(job.id, job.state);
    }
    return states;
}

std::optional<QList<CupsQueue::Job>> CupsQueue::jobs(const QString &queue)
{
    neverPrompt();
    cups_job_t *jobs = nullptr;
    const QByteArray name = queue.toUtf8();
    // The 0 asks for the jobs of all users, unlike newestJob, which asks for this user's alone. A
    // failure gives -1.
    const int count
        = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    // No jobs and an error: the scheduler did not answer, which says nothing of the jobs.
    if (count <= 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING
        && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return std::nullopt;
    QList<Job> listed;
    // The count may still be -1 here for a queue that was not found; the loop then does not run
    // and the list stays empty.
    listed.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        listed.append(Job { jobs[i].id, QString::fromUtf8(jobs[i].title),
            QDateTime::fromSecsSinceEpoch(jobs[i].creation_time, Qt::UTC),
            jobStateOf(jobs[i].state) });
    // The titles belong to this array, so they are copied above before it is freed.
    cupsFreeJobs(count, jobs);
    std::sort(listed.begin(), listed.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return listed;
}

int CupsQueue::newestJob(const QString &queue)
{
    neverPrompt();
    // Asked before every label: only the ids, not each job's dozen attributes, of a history the
    // scheduler keeps up to its limit (500 jobs by default).
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = printerUri(queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-id");
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Job ids start at 1, so 0 can stand for no job. It is also the result when the request fails.
    // PrintSubmission compares the values from before and after a submission to see whether a
    // label was queued.
    int newest = 0;
    // The response holds the jobs one after another, so every attribute is visited: ids 41, 57 and
    // 43 give 57. The walk uses a cursor inside the response, which an ippFindAttribute call in
    // the loop would move.
    for (ipp_attribute_t *a = response ? ippFirstAttribute(response) : nullptr; a;
         a = ippNextAttribute(response)) {
        if (ippGetGroupTag(a) == IPP_TAG_JOB && ippGetValueTag(a) == IPP_TAG_INTEGER
            && qstrcmp(ippGetName(a), "job-id") == 0)
            newest = std::max(newest, ippGetInteger(a, 0));
    }
    ippDelete(response);
    return newest;
}

std::optional<CupsQueue::Media> CupsQueue::defaultMedia(const QString &queue)
{
    neverPrompt();
    const QByteArray name = queue.toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return std::nullopt;
    std::optional<Media> media;
    if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        // The paper the queue is set to: the user's own default ("media" in lpoptions), else
        // the queue's "media-default". cupsGetDestMediaDefault is not asked: it answers Letter
        // for a queue whose default is A4.
        QByteArray named(cupsGetOption("media", dest->num_options, dest->options));
        // cupsGetOption gives null when the option is not set, which makes an empty QByteArray.
        if (named.isEmpty()) {
            if (ipp_attribute_t *byDefault
                = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media"))
                named = ippGetString(byDefault, 0, nullptr);
        }
        // The library's own default is only the last resort, when neither source gave a name.
        cups_size_t size {};
        bool found = named.isEmpty()
            ? cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)
            : cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, named.constData(), 0, &size);
        // A paper the queue names but does not describe: its standard size, with a printer's
        // usual quarter inch all round.
        if (!found && !named.isEmpty()) {
            if (const pwg_media_t *paper = pwgMediaForPWG(named.constData())) {
                // 635 hundredths of a millimetre are 6.35 mm, or 18 points.
                constexpr int QuarterInch = 635;
                size = cups_size_t {};
                qstrncpy(size.media, named.constData(), sizeof(size.media));
                size.width = paper->width;
                size.length = paper->length;
                size.left = size.right = size.top = size.bottom = QuarterInch;
                found = size.width > 0 && size.length > 0;
            }
        }
        if (found) {
            // IPP measures paper in hundredths of a millimetre.
            const auto points = [](int hundredths) { return hundredths * 72.0 / 2540.0; };
            // A4 is 21000 by 29700 here, which gives about 595.3 by 841.9 points. QMarginsF takes
            // left, top, right, bottom.
            media = Media { QString::fromUtf8(size.media),
                QSizeF(points(size.width), points(size.length)),
                QMarginsF(
                    points(size.left), points(size.top), points(size.right), points(size.bottom)) };
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return media;
}

bool CupsQueue::cancel(const QString &queue, int jobId)
{
    neverPrompt();
    const QByteArray name = queue.toUtf8();
    // The final 0 cancels without purging, so the job stays in the scheduler's history.
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), jobId, 0) == IPP_STATUS_OK;
}

bool CupsQueue::release(const QString &queue, int jobId)
{
    neverPrompt();
    ipp_t *request = ippNewRequest(IPP_OP_RELEASE_JOB);
    const QByteArray uri = printerUri(queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // The response itself is not needed: cupsDoRequest leaves the status in this thread's last
    // error, and ippDelete accepts null.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

CupsQueue::Resume CupsQueue::resume(const QString &queue)
{
    neverPrompt();
    ipp_t *request = ippNewRequest(IPP_OP_RESUME_PRINTER);
    const QByteArray uri = printerUri(queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // Resuming a printer is an administrative operation, hence the /admin/ path. Where the
    // scheduler wants a password, noPassword gives none and the result is Forbidden.
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    switch (cupsLastError()) {
    case IPP_STATUS_OK:
    case IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED:
    case IPP_STATUS_OK_CONFLICTING:
        return Resume::Resumed;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        return Resume::Forbidden;
    // This also covers a scheduler that cannot be reached and a queue it does not have.
    default:
        return Resume::Failed;
    }
}

QString CupsQueue::lastError()
{
    // Calls run on pool threads, so this must be read in the same background function as the
    // request it explains.
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace kavrin::host

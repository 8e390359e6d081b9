/*
 * Turns a failed request into the lines shown to the desk. The failure's notice picks the text;
 * some cases also read its host or its status, and two helpers put the status into words, one for
 * a POST and one for a GET. No state is kept and nothing is displayed here: the caller gets the
 * list.
 */
#include "app/state/failurenotice.h"

namespace kavrin::app {
namespace {

// A status that a POST does not take.
QString postRefused(int status)
{
    switch (status) {
    case 400:
        return FailureNotice::tr("Bad request");
    case 401:
        return FailureNotice::tr("Unauthorized");
    case 403:
        return FailureNotice::tr("Forbidden");
    case 404:
        return FailureNotice::tr("Not found");
    case 500:
        return FailureNotice::tr("Internal server error");
    default:
        return FailureNotice::tr("An error occurred");
    }
}

// A status that a GET does not take.
QString getRefused(int status)
{
    // Before translation, 401 gives "401 - Login Failed"; a status such as 404 gets the general
    // text, without its number.
    if (status == 401)
        return FailureNotice::tr("%1 - Login Failed").arg(status);
    if (status == 500)
        return FailureNotice::tr("status code: %1, - Bad Gateway").arg(status);
    return FailureNotice::tr("Something went wrong.");
}

} // namespace

QStringList FailureNotice::of(const BackendFailure &failure)
{
    using Notice = BackendFailure::Notice;
    switch (failure.notice) {
    case Notice::None:
        return {};
    case Notice::CannotReach:
        return { tr("Cannot reach server: %1").arg(failure.host) };
    case Notice::NoConnectionForPost:
        // The one case with two entries, so the first is not the whole message.
        return { tr("Failed"), tr("An unexpected error occurred") };
    case Notice::TooLarge:
        return { tr("The backend sent an answer too large to read") };
    case Notice::GetRefused:
        return { getRefused(failure.status) };
    case Notice::PostUnexpectedStatus:
        return { tr("statusCode: %1").arg(failure.status) };
    case Notice::PostRefused:
        return { postRefused(failure.status) };
    case Notice::Unexpected:
        return { tr("An unexpected error occurred") };
    case Notice::TimedOut:
        return { tr("Connection timed out") };
    case Notice::Cancelled:
        return { tr("Request cancelled") };
    case Notice::NoInternet:
        return { tr("No internet connection") };
    case Notice::Redirected:
        return { tr("The backend redirected to another address") };
    case Notice::Insecure:
        return { tr("The backend address must use https://") };
    }
    // Without a default above, a compiler can warn of an unhandled notice; a value outside the
    // list gives no message.
    return {};
}

} // namespace kavrin::app

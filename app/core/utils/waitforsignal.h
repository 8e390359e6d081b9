#pragma once

#include "app/app_export.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

namespace kavrin::app {

enum class WaitEnd
{
    Signalled,
    TimedOut,
    // The owner went: it must not be touched.
    OwnerGone,
};

namespace detail {

// Connects the awaited signal to the function that resumes the wait.
using SignalConnector = std::function<QMetaObject::Connection(std::function<void()> resume)>;

// Waits for the signal `connect` connects, for at most `timeout` when it is not negative, or
// until `owner` goes. QCoro's own signal await never resumes when its sender dies and resumes
// through a call queued to the sender, which a deletion drops: this one resumes in the signal's
// emission itself, and at once when the owner goes.
KAVRIN_APP_EXPORT QCoro::Task<WaitEnd> waitFor(
    QObject *owner, SignalConnector connect, std::chrono::milliseconds timeout);

} // namespace detail

// Waits for `owner` to emit `signal`, for at most `timeout` when one is given, or until
// `owner` goes.
template<class Owner, class Signal>
QCoro::Task<WaitEnd> waitForSignal(
    Owner *owner, Signal signal, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1))
{
    detail::SignalConnector connect = [owner, signal](std::function<void()> resume) {
        return QObject::connect(owner, signal, std::move(resume));
    };
    return detail::waitFor(owner, std::move(connect), timeout);
}

} // namespace kavrin::app

#include "app/core/utils/backgroundtask.h"

#include <QRunnable>
#include <QThreadPool>

#include <qcoro/qcorosignal.h>

namespace kavrin::app::detail {

JobSignal::JobSignal() = default;
JobSignal::~JobSignal() = default;

void JobSignal::finish()
{
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT finished(); }, Qt::QueuedConnection);
}

void startInPool(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

QCoro::Task<> waitFor(std::shared_ptr<JobSignal> signal)
{
    // The job posts its end as an event, so it cannot come before this wait begins.
    co_await qCoro(signal.get(), &JobSignal::finished);
}

} // namespace kavrin::app::detail

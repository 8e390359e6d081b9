/*
 * Starts the desk application in the engine it is given: it builds the desk, has its database
 * initialized, then shows either the app or the reason for the failure. `appMain` does the
 * synchronous part and logs notable settings; the coroutine `start` waits for the preparation and
 * picks the root widget. The desk's ownership takes the same path, from `appMain` through the
 * coroutine's frame into `MyApp`.
 */
#include "app/main.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/desk/desk.h"
#include "app/myapp.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"

#include "engine/engine.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

QWidget *startFailedPage(const QString &reason)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("startFailedPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    auto *title = styledLabel(MyApp::tr("Kavrin could not start"), page,
        { .pixelSize = 20,
            .weight = QFont::DemiBold,
            .color = QColor::fromRgba(ColorClass::textMain),
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("startFailedTitle") });
    auto *detail = styledLabel(reason, page,
        { .pixelSize = 14,
            .color = QColor::fromRgba(ColorClass::textSoft),
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("startFailedReason") });
    for (QLabel *label : { title, detail }) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    layout->addStretch();
    return page;
}

// Everything is taken by value, so it lives in the coroutine's frame while `prepare` is suspended.
// That keeps the desk alive for a `prepare` that refers into it, as the one from `appMain` does.
QCoro::Task<> start(QPointer<engine::Engine> target, std::function<QCoro::Task<>()> prepare,
    std::unique_ptr<Desk> desk)
{
    QString failure;
    try {
        co_await prepare();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // The engine may be destroyed during the wait, which nulls the pointer; the desk then goes
    // with the frame.
    if (!target)
        co_return;
    if (failure.isEmpty()) {
        target->setRootWidget(new MyApp(std::move(desk)));
        co_return;
    }
    qCDebug(lcApp).noquote() << QStringLiteral("Start-up failed: ") + failure;
    // The desk was not handed on: it is destroyed when the coroutine ends.
    target->setRootWidget(startFailedPage(failure));
}

} // namespace

void startApp(
    engine::Engine &engine, std::function<QCoro::Task<>()> prepare, std::unique_ptr<Desk> desk)
{
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and runs to its
    // end without its task.
    start(QPointer<engine::Engine>(&engine), std::move(prepare), std::move(desk));
}

void appMain(engine::Engine &engine)
{
    Theme::apply();
    // Compiled in; a build that lost them would otherwise show blank logos without a word.
    if (const QStringList missing = Assets::missing(); !missing.isEmpty())
        qCDebug(lcApp).noquote() << QStringLiteral("Missing assets: ")
                + missing.join(QStringLiteral(", "));
    // The desk's one owner from here on is the app; until the app is shown, the start.
    Desk::Options options;
    options.printerHost = engine.messenger();
    options.speaks = true;
    auto desk = std::make_unique<Desk>(std::move(options));
    qCDebug(lcApp).noquote()
        << QStringLiteral("Speaking %1 (%2)").arg(desk->language(), QLocale().name());
    if (desk->settings().plainHttpAllowed)
        qCDebug(lcApp).noquote() << QStringLiteral(
            "KAVRIN_ALLOW_PLAIN_HTTP=1: the access code and the API token may cross plain HTTP "
            "to the backend");
    if (desk->settings().apiToken.isEmpty())
        qCDebug(lcApp).noquote() << QStringLiteral(
            "KAVRIN_API_TOKEN is not set for this backend: walk-ins are posted without a token");
    // Taken before the call, since arguments are evaluated in no set order and `desk` may already
    // be moved from. Moving the pointer leaves the desk where it is, so the reference stays good.
    DatabaseService &database = desk->database();
    startApp(
        engine, [&database] { return database.initialize(); }, std::move(desk));
}

} // namespace kavrin::app

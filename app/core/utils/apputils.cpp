#include "app/core/utils/apputils.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"

#include <QPointer>
#include <QWidget>

namespace kavrin::app {
namespace {

class ScreenContext final : public UiContext
{
public:
    explicit ScreenContext(QWidget *page)
        : m_page(page)
    { }

    bool isMounted() const override
    {
        if (!m_page)
            return false;
        const Navigator *navigator = Navigator::of(m_page);
        return !navigator || navigator->isMounted(m_page);
    }

    void showSnackBar(const QString &message) override
    {
        if (m_page)
            AppUtils::showInSnackBarNormal(message, m_page);
    }

private:
    QPointer<QWidget> m_page;
};

} // namespace

void AppUtils::showInSnackBarNormal(const QString &message, QWidget *context)
{
    auto *host = SnackBarHost::forWindow(context);
    if (!host)
        return;
    host->enqueue(
        { message, QColor::fromRgba(ColorClass::primaryBase), host->normalDuration(), true, true });
}

UiContextPtr AppUtils::contextOf(QWidget *page)
{
    return std::make_shared<ScreenContext>(page);
}

} // namespace kavrin::app

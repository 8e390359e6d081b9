#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

// A page that names itself and says what it will hold, for screens that are not built yet.
class KAVRIN_APP_EXPORT PlaceholderPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderPage)

public:
    PlaceholderPage(const QString &title, const QString &note, QWidget *parent = nullptr);
    ~PlaceholderPage() override;
};

} // namespace kavrin::app

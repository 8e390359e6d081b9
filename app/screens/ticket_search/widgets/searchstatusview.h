#pragma once

#include "app/screens/common/icons.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace kavrin::app {

class ActivitySpinner;

// The results area when there is no list to show: an icon or a spinner, a line, and a hint.
class SearchStatusView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchStatusView)

public:
    explicit SearchStatusView(QWidget *parent = nullptr);
    ~SearchStatusView() override;

    // No icon means the spinner.
    void show(std::optional<Icons::Kind> icon, const QString &title, const QString &hint = {});
    QString title() const;
    QString hint() const;

private:
    QLabel *m_icon;
    ActivitySpinner *m_spinner;
    QLabel *m_title;
    QLabel *m_hint;
};

} // namespace kavrin::app

#pragma once

#include "app/app_export.h"
#include "app/core/utils/countrylist.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QListWidget;

namespace kavrin::app {

// The telephone countries as a sheet from the bottom of the window: a search field over the
// list of flag, "+code" and name. A click outside closes it without a choice.
class KAVRIN_APP_EXPORT CountryPickerSheet final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountryPickerSheet)

public:
    explicit CountryPickerSheet(QWidget *window);
    ~CountryPickerSheet() override;

    // The countries shown now.
    int shownCount() const;

Q_SIGNALS:
    void picked(const kavrin::app::Country &country);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(const QString &query);
    void pickCurrent();
    void fitToWindow();

    QFrame *m_sheet;
    QLineEdit *m_search;
    QListWidget *m_list;
    QList<Country> m_shown;
};

} // namespace kavrin::app

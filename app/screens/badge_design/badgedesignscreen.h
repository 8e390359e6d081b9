#pragma once

#include "app/app_export.h"
#include "app/models/badgedesignmodel.h"

#include <QStandardPaths>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFileDialog;
class QFormLayout;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kavrin::app {

class LabelPreview;
class StateRegistry;

// "Badge Design": the event's badge as it will print, a real registration in it, and beside it
// what staff may change: the size, the logo, the fields, the alignment and a band for each
// ticket type. Undo, a test badge, Save, and the design as a file.
class KAVRIN_APP_EXPORT BadgeDesignScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeDesignScreen)

public:
    explicit BadgeDesignScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~BadgeDesignScreen() override;

    BadgeDesignModel &model() { return m_model; }

private:
    QWidget *buildControls();
    QWidget *buildActions();
    void refresh();
    void refreshFields();
    void refreshBands();
    void chooseSize(int index);
    void chooseLogo();
    void exportDesign();
    void importDesign();
    void askAboutImport();
    // A file dialog over the desk's window, which hands the file chosen to `chosen`.
    QFileDialog *openFile(const QString &title, const QString &objectName, const QString &filter,
        QStandardPaths::StandardLocation folder, std::function<void(const QString &)> chosen);

    BadgeDesignModel m_model;
    LabelPreview *m_preview;
    QComboBox *m_previewType;
    QLabel *m_notice;
    QComboBox *m_kind;
    QComboBox *m_size;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_length;
    QComboBox *m_unit;
    QLabel *m_times = nullptr;
    QFormLayout *m_form = nullptr;
    QLabel *m_sidesLabel = nullptr;
    QLabel *m_standardNote = nullptr;
    QComboBox *m_dpi;
    QPushButton *m_chooseLogo;
    QPushButton *m_removeLogo;
    QComboBox *m_align;
    QGridLayout *m_fields;
    QGridLayout *m_bands;
    QList<QWidget *> m_designOnly;
    QPushButton *m_undo;
    QPushButton *m_print;
    QPushButton *m_save;
    bool m_asking = false;
    // What the fields and bands were built for.
    QString m_fieldsKey = QStringLiteral("none");
    QString m_bandsKey = QStringLiteral("none");
};

} // namespace kavrin::app

/*
 * Turns the current problem of the print jobs into a warning row with one sentence and the buttons
 * that fit it. The constructor builds the widgets once and connects PrintJobs::changed to rebuild,
 * which from then on only switches texts and visibility. A click starts a task on PrintJobs and
 * changes nothing in the bar itself: the bar follows when changed is emitted again. addTo puts a
 * bar into a row of its own that listens to the same signal and hides along with it.
 */
#include "app/screens/common/printerproblembar.h"

#include "app/core/utils/detachedtask.h"
#include "app/desk/printjobs.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"
#include "app/state/stateregistry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// An unknown reason gives an empty string, which textOf takes as the sign to leave the reason out
// of its sentence.
QString reasonText(const QString &reason)
{
    if (reason == QLatin1String("media-empty"))
        return PrinterProblemBar::tr("out of labels");
    if (reason == QLatin1String("media-jam"))
        return PrinterProblemBar::tr("label jam");
    if (reason == QLatin1String("cover-open") || reason == QLatin1String("door-open"))
        return PrinterProblemBar::tr("cover open");
    if (reason == QLatin1String("offline"))
        return PrinterProblemBar::tr("offline");
    if (reason == QLatin1String("paused"))
        return PrinterProblemBar::tr("paused");
    return QString();
}

// The style sheet of the bar picks its buttons by object name, so `name` has to match one used
// there for the button to get its colours.
QPushButton *barButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(36);
    return button;
}

} // namespace

// Only a reference to `jobs` is kept: it has to outlive the bar.
PrinterProblemBar::PrinterProblemBar(PrintJobs &jobs, QWidget *parent)
    : QFrame(parent)
    , m_jobs(jobs)
{
    setObjectName(QStringLiteral("printerProblemBar"));
    // %1 is the bar's background, %2 the borders, %3 the text, %4 the filled buttons and the focus
    // outline.
    setStyleSheet(QStringLiteral(
        "QFrame#printerProblemBar { background: %1; border: 1px solid %2; border-radius: 10px; }"
        "QLabel { color: %3; background: transparent; border: none; }"
        "QPushButton { border-radius: 8px; padding: 6px 14px; font-weight: 600; }"
        "QPushButton#resumePrinterButton, QPushButton#releaseJobButton { border: none; "
        "background: %4; color: white; }"
        "QPushButton#cancelWaitingButton { border: 1px solid %2; background: white; color: %3; }"
        "QPushButton:focus { outline: 2px solid %4; }")
                      .arg(ColorClass::css(ColorClass::warningSurface),
                          ColorClass::css(ColorClass::warningStroke),
                          ColorClass::css(ColorClass::warningText),
                          ColorClass::css(ColorClass::primaryBase)));
    auto *icon = iconLabel(Icons::Kind::Warning, QColor::fromRgba(ColorClass::warning), 22, this);
    m_text = styledLabel(QString(), this,
        { .pixelSize = 14,
            .weight = QFont::DemiBold,
            .objectName = QStringLiteral("printerProblemLabel") });
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // The queue's name is shown as CUPS has it.
    m_refused = styledLabel(
        QString(), this, { .pixelSize = 13, .objectName = QStringLiteral("resumeRefusedLabel") });
    m_refused->setTextFormat(Qt::PlainText);
    m_refused->setWordWrap(true);
    m_cancel = barButton(tr("Cancel Waiting Badges"), QStringLiteral("cancelWaitingButton"), this);
    m_resume = barButton(tr("Resume Printer"), QStringLiteral("resumePrinterButton"), this);
    m_release = barButton(tr("Release Job"), QStringLiteral("releaseJobButton"), this);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_text);
    texts->addWidget(m_refused);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    layout->addWidget(m_cancel, 0, Qt::AlignVCenter);
    layout->addWidget(m_resume, 0, Qt::AlignVCenter);
    layout->addWidget(m_release, 0, Qt::AlignVCenter);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        startDetached(m_jobs.cancelWaiting(), QStringLiteral("Cancelling the waiting badges"));
    });
    connect(m_resume, &QPushButton::clicked, this,
        [this] { startDetached(m_jobs.resume(), QStringLiteral("Resuming the printer")); });
    connect(m_release, &QPushButton::clicked, this,
        [this] { startDetached(m_jobs.release(), QStringLiteral("Releasing held jobs")); });
    connect(&m_jobs, &PrintJobs::changed, this, &PrinterProblemBar::rebuild);
    // Sets the first state: the signal reports later changes only, and until one came the bar
    // would show empty texts and all three buttons.
    rebuild();
}

PrinterProblemBar::~PrinterProblemBar() = default;

void PrinterProblemBar::addTo(QBoxLayout *layout, StateRegistry &registry, const QMargins &margins)
{
    PrintJobs *jobs = registry.existing<PrintJobs>();
    if (!jobs)
        return;
    // A layout whose widgets are hidden still takes its margins: the row is a widget of its
    // own, hidden with the bar.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("printerProblemRow"));
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(margins);
    row->addWidget(new PrinterProblemBar(*jobs, holder));
    layout->addWidget(holder);
    // With the holder as context the connection ends when the holder is destroyed, so the lambda
    // cannot run on a deleted widget.
    QObject::connect(jobs, &PrintJobs::changed, holder,
        [holder, jobs] { holder->setVisible(jobs->problem().has_value()); });
    // Not yet in its page: shown with the page, unless there is nothing to say.
    if (!jobs->problem())
        holder->hide();
}

QString PrinterProblemBar::textOf(const PrinterProblem &problem)
{
    // One badge has a string of its own because %n only inserts the number where no translation
    // with plural forms is loaded.
    const QString waiting = problem.waiting == 1
        ? tr("1 badge waiting")
        : tr("%n badges waiting", nullptr, problem.waiting);
    if (problem.kind == PrinterProblem::Kind::NotResponding)
        return tr("Printer not responding · %1").arg(waiting);
    if (problem.kind == PrinterProblem::Kind::Held)
        return tr("Print job held at the printer queue · %1").arg(waiting);
    // Any other kind is worded as a stop. "media-jam" with 3 waiting gives "Printer stopped: label
    // jam · 3 badges waiting"; a reason without words of its own gives "Printer stopped · 3 badges
    // waiting".
    const QString reason = reasonText(problem.reason);
    if (reason.isEmpty())
        return tr("Printer stopped · %1").arg(waiting);
    //: "Printer stopped: out of labels · 2 badges waiting"
    return tr("Printer stopped: %1 · %2").arg(reason, waiting);
}

void PrinterProblemBar::rebuild()
{
    const std::optional<PrinterProblem> &problem = m_jobs.problem();
    // Once the problem is gone the texts keep their last values: nobody sees them, and the next
    // problem sets them anew before the bar is painted.
    setVisible(problem.has_value());
    if (!problem)
        return;
    m_text->setText(textOf(*problem));
    setAccessibleName(m_text->text());
    const bool stopped = problem->kind == PrinterProblem::Kind::Stopped;
    // The resume button and the refusal line exclude each other: a stopped printer offers the
    // button until resumeRefused is set, then the advice to ask an administrator takes its place.
    // Releasing is for held jobs alone, so a printer that does not respond leaves just the cancel
    // button.
    m_resume->setVisible(stopped && !problem->resumeRefused);
    m_release->setVisible(problem->kind == PrinterProblem::Kind::Held);
    m_refused->setVisible(stopped && problem->resumeRefused);
    m_refused->setText(tr("Ask an administrator to resume the printer %1").arg(problem->queue));
}

} // namespace kavrin::app

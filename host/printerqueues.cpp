/*
 * Runs lpstat and lpoptions through ToolRunner and turns their text into queue names, a default
 * queue and a queue's kind. The coroutines fetch the text and choose the fallbacks; the parsers
 * are plain functions of their input and keep no state. For a driver queue, the option list that
 * ask returns is the text sheetLayout needs to put one label on each page. The parsers match
 * English wording, so they depend on the C locale the tools are run with.
 */
#include "host/printerqueues.h"

#include "host/cupsqueue.h"

#include "app/core/utils/backgroundtask.h"

#include <QHash>
#include <QLocale>
#include <QPageSize>

#include <functional>

namespace kavrin::host {
namespace {

QStringList words(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// lpoptions lists a queue's options as key=value words; a value with spaces is quoted
// (printer-make-and-model='Local Raw Printer') and a quote or backslash in it escaped. A
// description may name another option ("see printer-make-and-model= on the sticker"): only
// the words themselves say which option is which. The first of a key counts.
QHash<QString, QString> optionValues(const QString &line)
{
    QHash<QString, QString> values;
    QString word;
    bool inWord = false;
    QChar quote;
    const auto take = [&] {
        // The split is at the first equals sign, so a value may contain more of them. A word
        // without one, or with nothing before it, is dropped.
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals > 0 && !values.contains(word.left(equals)))
            values.insert(word.left(equals), word.mid(equals + 1));
        word.clear();
        inWord = false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // A space ends a word only outside quotes: copies=1 model='Local Raw Printer' gives two
        // words, and the second keeps its spaces.
        if (quote.isNull() && c.isSpace()) {
            if (inWord)
                take();
            continue;
        }
        // Set before the character is examined, so a word made of nothing but quotes still counts
        // as begun.
        inWord = true;
        // Comes before the quote tests, so an escaped quote is added as text and neither opens nor
        // closes a quoted part. A backslash that ends the line is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            word += line.at(++i);
        else if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"')))
            quote = c;
        else if (c == quote)
            quote = QChar();
        else
            word += c;
    }
    // The last word has no space after it to end it.
    if (inWord)
        take();
    return values;
}

} // namespace

QCoro::Task<SheetLayout> PrinterQueues::sheetLayout(
    QString queue, QSizeF labelInches, bool onePerPage, QString options)
{
    // This layout follows from the option text alone, so CUPS is not asked for the paper.
    if (onePerPage)
        co_return LabelDocument::onePerPage(labelInches, options);
    std::function<std::optional<CupsQueue::Media>()> ask
        = [queue] { return CupsQueue::defaultMedia(queue); };
    const std::optional<CupsQueue::Media> media = co_await app::inBackground(std::move(ask));
    // A paper under one point on either side counts as not reported.
    if (media && media->size.width() >= 1 && media->size.height() >= 1)
        co_return LabelDocument::sheetsFor(labelInches, media->size, media->margins);
    // A queue that names no paper gets the paper of the desk's country, with a printer's
    // usual quarter inch all round.
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
    // Both sizes are in points, 72 to the inch, so 18 is the quarter inch.
    co_return LabelDocument::sheetsFor(
        labelInches, paper.size(QPageSize::Point), QMarginsF(18, 18, 18, 18));
}

QCoro::Task<std::optional<PrinterQueues::QueueInfo>> PrinterQueues::ask(
    PrinterTools tools, QString queue)
{
    // The arguments are named first (hacking: GCC 12 and co_await temporaries).
    const QStringList optionsOfQueue { QStringLiteral("-p"), queue };
    const std::optional<QString> options = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpoptions, optionsOfQueue, tools.toolTimeout);
    // A failed run and a blank answer are treated alike: the kind is unknown, which is not the
    // same as raw.
    if (!options || options->trimmed().isEmpty())
        co_return std::nullopt;
    QueueInfo info { parseQueueKind(*options), QString() };
    if (info.kind == QueueKind::Driver) {
        const QStringList choicesOfQueue { QStringLiteral("-p"), queue, QStringLiteral("-l") };
        const std::optional<QString> list = co_await ToolRunner::runShellOut(
            tools.thread, tools.lpoptions, choicesOfQueue, tools.toolTimeout);
        // If this second call fails, the queue is still reported as a driver queue, with an empty
        // option list.
        info.options = list.value_or(QString());
    }
    co_return info;
}

QStringList PrinterQueues::parseQueueList(const QString &lpstatAccepting)
{
    QStringList names;
    const QStringList lines = lpstatAccepting.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // An indented line carries the reason why the queue above it rejects jobs.
        if (line.front().isSpace())
            continue;
        const QStringList lineWords = words(line);
        // The name is the first word: "Desk accepting requests" gives Desk.
        if (!lineWords.isEmpty())
            names.append(lineWords.first());
    }
    return cleanNames(names);
}

std::optional<QString> PrinterQueues::parseDefaultQueue(const QString &lpstatDefault)
{
    if (lpstatDefault.contains(QLatin1String("no system default destination")))
        return std::nullopt;
    // "system default destination: Desk" gives Desk.
    const qsizetype colon = lpstatDefault.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString name = lpstatDefault.mid(colon + 1).trimmed();
        if (!name.isEmpty())
            return name;
    }
    const QStringList all = words(lpstatDefault.trimmed());
    if (all.isEmpty())
        return std::nullopt;
    return all.last().trimmed();
}

PrinterQueues::QueueKind PrinterQueues::parseQueueKind(const QString &lpoptions)
{
    // A queue without a driver reports no make and model at all.
    const QString value
        = optionValues(lpoptions).value(QStringLiteral("printer-make-and-model")).trimmed();
    // The match is exact, so any other make and model counts as a driver.
    return value.isEmpty() || value == QLatin1String("Local Raw Printer") ? QueueKind::Raw
                                                                          : QueueKind::Driver;
}

// Keeps the order of first appearance, which defaultName relies on when it takes the first queue.
QStringList PrinterQueues::cleanNames(const QStringList &names)
{
    QStringList cleaned;
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !cleaned.contains(trimmed))
            cleaned.append(trimmed);
    }
    return cleaned;
}

QCoro::Task<QStringList> PrinterQueues::names(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-a") };
    const std::optional<QString> output = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        const QStringList listed = parseQueueList(*output);
        if (!listed.isEmpty())
            co_return listed;
    }
    // Reached when lpstat fails or lists no queue. These names have not been through
    // parseQueueList, so they are cleaned here.
    co_return cleanNames(tools.systemPrinterNames());
}

QCoro::Task<std::optional<QString>> PrinterQueues::defaultName(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-d") };
    const std::optional<QString> output = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        if (const auto name = parseDefaultQueue(*output))
            co_return name;
    }
    // With no default set, the first known queue stands in. This can run lpstat a second time,
    // with its own full timeout.
    const QStringList all = co_await names(tools);
    if (all.isEmpty())
        co_return std::nullopt;
    co_return all.first();
}

} // namespace kavrin::host

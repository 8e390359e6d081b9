/*
 * Turns a print and its outcome into the channel's maps and back. PrintRequest::toArguments writes
 * the call that PrintCall::read takes apart, and PrintResult::toAnswer writes the reply that
 * fromAnswer reads. Optional values are left out when empty and a missing one is read back as
 * empty, so each writer and its reader must change together.
 */
#include "printing/printrequest.h"

namespace kavrin::app {
namespace {

namespace key = printerchannel::key;
using printerchannel::textArgument;

} // namespace

QVariantMap PrintRequest::toArguments() const
{
    QVariantMap arguments { { key::ZplCommands, zpl } };
    if (!queue.isEmpty())
        arguments.insert(key::PrinterName, queue);
    if (label)
        arguments.insert(key::Label, label->toVariant());
    if (!jobName.isEmpty())
        arguments.insert(key::JobName, jobName);
    return arguments;
}

PrintCall PrintCall::read(const QVariant &arguments)
{
    PrintCall read;
    const std::optional<QString> queue = textArgument(arguments, key::PrinterName);
    // A blank name counts as no queue; any other is kept untrimmed.
    if (queue && !queue->trimmed().isEmpty())
        read.request.queue = *queue;
    const std::optional<QString> zpl = textArgument(arguments, key::ZplCommands);
    if (!zpl) {
        read.invalid = QStringLiteral("zplCommands is required");
        return read;
    }
    read.request.zpl = *zpl;
    // A call without a label is a print of ZPL alone, but a label that cannot be read refuses the
    // whole call.
    if (const QVariantMap map = arguments.toMap(); map.contains(key::Label)) {
        read.request.label = LabelLayout::fromVariant(map.value(key::Label));
        if (!read.request.label) {
            read.invalid = QStringLiteral("label is not a label layout");
            return read;
        }
    }
    read.request.jobName
        = printerchannel::jobTitle(textArgument(arguments, key::JobName).value_or(QString()));
    return read;
}

QVariantMap PrintResult::toAnswer(const QString &queue) const
{
    QVariantMap answer { { key::Accepted, accepted() }, { key::JobId, jobId },
        { key::PrinterName, queue } };
    if (!reason.isEmpty())
        answer.insert(key::Reason, reason);
    return answer;
}

std::optional<PrintResult> PrintResult::fromAnswer(const QVariant &answer)
{
    const QVariantMap map = answer.toMap();
    if (answer.typeId() != QMetaType::QVariantMap
        || map.value(key::Accepted).typeId() != QMetaType::Bool)
        return std::nullopt;
    const bool accepted = map.value(key::Accepted).toBool();
    // The answer carries only yes or no, so just these two states come back; a refused print gets
    // job id 0 whatever the map holds.
    return PrintResult { accepted ? printerchannel::JobState::Pending
                                  : printerchannel::JobState::Aborted,
        accepted ? map.value(key::JobId).toInt() : 0, map.value(key::Reason).toString() };
}

} // namespace kavrin::app

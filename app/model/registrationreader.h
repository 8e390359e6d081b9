#pragma once

#include "app/app_export.h"
#include "app/model/idindex.h"
#include "app/model/registrationlist.h"
#include "app/model/responsemodels.h"

#include <QByteArrayView>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kavrin::app {

// Reads a list of registrations straight from the answer's bytes into records, without the JSON
// tree that QJsonDocument builds first: a sign-in to a big event reads a hundred thousand. It
// takes answers of the shape the backend sends. For anything else (broken JSON, a value of
// another kind, an escaped or repeated key, a number it would have to round) it gives nothing,
// and the caller reads the answer through the tree, which takes the same answers and words the
// error for the rest.
KAVRIN_APP_EXPORT std::optional<RegistrationListModel> readRegistrationList(QByteArrayView utf8);

// The records of an earlier answer, by a hash of their bytes. A sync of a million registrations
// of which a few hundred changed gets a million records' bytes again: those of a record read
// before are that record again, taken from here rather than read anew.
class KAVRIN_APP_EXPORT KnownRecords
{
public:
    // `hashes[i]` is the hash of the bytes `list[i]` was read from, 0 for one not known.
    KnownRecords(RegistrationList list, std::shared_ptr<const std::vector<quint64>> hashes);

    // Never 0, so that 0 can stand for "not known".
    static quint64 hashOf(QByteArrayView bytes);

    // The position in list() of the record read from `bytes`, whose hash is `hash`; -1 if it
    // is none of these.
    qsizetype find(quint64 hash, QByteArrayView bytes) const;
    const RegistrationList &list() const { return m_list; }

private:
    RegistrationList m_list;
    std::shared_ptr<const std::vector<quint64>> m_hashes; // of m_list's records
    PositionTable m_table; // into m_list
};

// As readRegistrationList, taking each record whose bytes `known` holds from there, and giving
// in `hashes` the hash of each record's bytes, in the order of the records.
KAVRIN_APP_EXPORT std::optional<RegistrationListModel> readRegistrationList(
    QByteArrayView utf8, const KnownRecords *known, std::vector<quint64> &hashes);
KAVRIN_APP_EXPORT std::optional<ParticipantRegistrationListModel> readParticipantList(
    QByteArrayView utf8);

} // namespace kavrin::app

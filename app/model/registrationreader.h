#pragma once

#include "app/app_export.h"
#include "app/model/responsemodels.h"

#include <QByteArrayView>

#include <optional>

namespace kavrin::app {

// Reads a list of registrations straight from the answer's bytes into records, without the JSON
// tree that QJsonDocument builds first: a sign-in to a big event reads a hundred thousand. It
// takes answers of the shape the backend sends. For anything else (broken JSON, a value of
// another kind, an escaped or repeated key, a number it would have to round) it gives nothing,
// and the caller reads the answer through the tree, which takes the same answers and words the
// error for the rest.
KAVRIN_APP_EXPORT std::optional<RegistrationListModel> readRegistrationList(QByteArrayView utf8);
KAVRIN_APP_EXPORT std::optional<ParticipantRegistrationListModel> readParticipantList(
    QByteArrayView utf8);

} // namespace kavrin::app

#pragma once

class QLineEdit;
class QString;

namespace kavrin::app {

// The look of the walk-in form's text fields: the hint, a light grey outline with corners of 10,
// and a primaryBase outline of 2 while the field has the focus.
void buildInputDecoration(QLineEdit *field, const QString &hint);

} // namespace kavrin::app

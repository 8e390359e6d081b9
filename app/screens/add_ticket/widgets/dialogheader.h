#pragma once

#include <QWidget>

namespace kavrin::app {

// The top of the add-member dialog: a person-add icon in a tinted square, the title and a line.
class DialogHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogHeader)

public:
    explicit DialogHeader(QWidget *parent = nullptr);
    ~DialogHeader() override;
};

} // namespace kavrin::app

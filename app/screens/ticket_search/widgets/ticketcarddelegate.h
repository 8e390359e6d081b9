#pragma once

#include <QStyledItemDelegate>

namespace kavrin::app {

// Draws a search result as a card 90 units high with a gap of 10 below it: avatar, name, the
// second line, the ticket label and a forward arrow. A participant's card is tinted and drawn in
// the primary colours.
class TicketCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketCardDelegate)

public:
    static constexpr int CardHeight = 90;
    static constexpr int Gap = 10;

    explicit TicketCardDelegate(QObject *parent = nullptr);
    ~TicketCardDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace kavrin::app

#include "platform/qt/ListBox.h"

#include <QAbstractItemDelegate>
#include <QPainter>

#include "platform/qt/ListBoxItemDrawing.h"

namespace {

// Draws every row with DrawListBoxItem; every row is ItemHeight pixels high.
class DefaultItemDrawing : public QAbstractItemDelegate
{
public:
    explicit DefaultItemDrawing(TListBox* list) : QAbstractItemDelegate(list), FList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ListBoxRowState state;
        state.selected = option.state.testFlag(QStyle::State_Selected);
        state.focused = option.state.testFlag(QStyle::State_HasFocus);
        painter->setFont(FList->font());
        DrawListBoxItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                        FList->palette().color(QPalette::Base), state);
    }

    // Only the height counts: a list view without wrapping stretches every row to
    // the width of its viewport (which shrinks when the scroll bar appears).
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {1, FList->ItemHeight()};
    }

private:
    TListBox* FList;
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new DefaultItemDrawing(this));
    setUniformItemSizes(true);
    // Rows are as wide as the list: long entries are cut, never scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TListBox::setItemHeight(int height)
{
    FItemHeight = height;
    doItemsLayout();
}

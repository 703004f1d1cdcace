#include "platform/qt/ListBox.h"

#include "platform/qt/ListItemDelegate.h"

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent), FItemDrawing(new ListItemDelegate(this, ListItemDelegate::FocusRectangle::Drawn))
{
    setItemDelegate(FItemDrawing);
    setUniformItemSizes(true);
    // Rows are as wide as the list: long entries are cut, never scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TListBox::ItemHeight() const { return FItemDrawing->ItemHeight(); }

void TListBox::setItemHeight(int height)
{
    FItemDrawing->setItemHeight(height);
    doItemsLayout();
}

#include "platform/qt/ComboBox.h"

#include "platform/qt/ListItemDelegate.h"

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent), FItemDrawing(new ListItemDelegate(this, ListItemDelegate::FocusRectangle::Omitted))
{
    setItemDelegate(FItemDrawing);
}

int TComboBox::ItemHeight() const { return FItemDrawing->ItemHeight(); }

void TComboBox::setItemHeight(int height) { FItemDrawing->setItemHeight(height); }

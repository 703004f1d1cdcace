#include "platform/qt/VisualStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/qt/Canvas.h"

namespace {

std::optional<bool> gForcedVisualStyles;

}  // namespace

bool VisualStylesEnabled()
{
    if (gForcedVisualStyles) return *gForcedVisualStyles;
    const QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void ForceVisualStyles(std::optional<bool> enabled)
{
    gForcedVisualStyles = enabled;
}

void DrawComboBoxFrame(TCanvas& canvas, const QRect& rect)
{
    QPainter* painter = canvas.Painter();
    if (!painter || rect.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QStyleOptionComboBox option;
    option.rect = rect;
    option.palette = QApplication::palette("QComboBox");
    option.palette.setColor(QPalette::Base, Qt::white);
    // The frame of a hot combo box, enabled, not focused.
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField;
    painter->save();
    painter->setClipping(false);
    QApplication::style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, nullptr);
    painter->restore();
}

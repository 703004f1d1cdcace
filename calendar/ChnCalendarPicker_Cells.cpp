// TChnCalendar's day-cell drawing (placeholder bodies until the drawing lands).
#include "calendar/ChnCalendarPicker.h"

void TChnCalendar::GridDrawCell(QObject*, int, int, QRect, TGridDrawState) {}

void TChnCalendar::WeekDayCaption(int, bool, QString&) {}

// TChnCalendar's backdrop and paint handler (placeholder bodies until the drawing lands).
#include "calendar/ChnCalendarPicker.h"

void TChnCalendar::RenderBackground()
{
    ++FRefreshCounts.RenderBackground;
}

void TChnCalendar::Paint() {}

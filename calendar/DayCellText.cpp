#include "calendar/DayCellText.h"

TDayCellText DayCellText(const TChnCal& ACal) {
    if (!ACal.FLunarHoliday.empty()) {
        return {ACal.FLunarHoliday, TDayCellTextKind::LunarHoliday};
    }
    if (!ACal.FSolarTerm.empty()) {
        return {ACal.FSolarTerm, TDayCellTextKind::SolarTerm};
    }
    if (!ACal.FHoliday.empty()) {
        return {ACal.FHoliday, TDayCellTextKind::Holiday};
    }
    if (ACal.FLunarDayText == "初一") {
        return {ACal.FLunarMonthText, TDayCellTextKind::LunarMonth};
    }
    return {ACal.FLunarDayText, TDayCellTextKind::LunarDay};
}

// TChnCal: the Chinese facts of the date last set, and the lunar date of a TDateTime.
#include "calendar/ChnCalendarUse.h"

#include <string>
#include <string_view>

#include "calendar/DayFacts.h"
#include "lunar/LunarDate.h"
#include "lunar/Names.h"
#include "lunar/StemsBranches.h"

const std::array<const char*, 13> LunarMonthNames{
    "", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};

bool GetLunarDate(TDateTime ADate, int& ALunarYear, int& ALunarMonth, int& ALunarDay, bool& AIsLeap) {
    int year = 0, month = 0, day = 0;
    lunar::LunarDate lunarDate;
    if (!TryDecodeDate(ADate, year, month, day) || !lunar::GregorianToLunar(year, month, day, lunarDate)) {
        return false;
    }
    ALunarYear = lunarDate.year;
    ALunarMonth = lunarDate.month;
    ALunarDay = lunarDate.day;
    AIsLeap = lunarDate.leap;
    return true;
}

namespace {

// Rebuilds `text` from `value` only when the value differs from the one it was
// last built from.
template <typename MakeText>
void RefreshIfChanged(int& key, int value, std::string& text, MakeText makeText) {
    if (key != value) {
        key = value;
        text = makeText(value);
    }
}

std::string StemBranchText(int index) {
    return std::string(lunar::StemBranchName(index));
}

// Most per-day texts stay the same or empty from one day to the next; comparing is
// cheaper than copying.
void SetText(std::string& text, std::string_view value) {
    if (text != value) {
        text.assign(value);
    }
}

// 正月 .. 腊月, or 闰 and the name for a leap month (闰四).
std::string LunarMonthText(int lunarMonth, bool isLeap) {
    if (lunarMonth < 1 || lunarMonth > 12) {
        return {};
    }
    const std::string name = LunarMonthNames[lunarMonth];
    return isLeap ? "闰" + name : name + "月";
}

}  // namespace

int EraYear(int AYear, int ALunarYear) {
    constexpr int kFirstGregorianEraYear = 1912;
    return AYear < kFirstGregorianEraYear ? ALunarYear : AYear;
}

void TChnCal::SetDate(TDateTime ADate) {
    FDate = ADate;
    int year = 0, month = 0, day = 0;
    lunar::LunarDate lunarDate;
    if (!TryDecodeDate(ADate, year, month, day) || !lunar::GregorianToLunar(year, month, day, lunarDate)) {
        return;  // outside the calendar: the texts keep describing the last date that was inside
    }
    RefreshTermMonth(year, month);
    SetYearFacts(year, month, day, lunarDate.year);
    SetMonthFacts(year, month, day, lunarDate.month, lunarDate.leap);
    SetDayFacts(year, month, day, lunarDate.month, lunarDate.day);
}

void TChnCal::RefreshTermMonth(int AYear, int AMonth) {
    if (FTermMonth.Year == AYear && FTermMonth.Terms.month == AMonth) {
        return;
    }
    FTermMonth.Year = AYear;
    FTermMonth.Terms = day_facts::MonthTermsOf(AYear, AMonth);
    const int termDay = FTermMonth.Terms.sectionalDay;
    if (termDay == 0) {
        return;  // (never in this calendar) each day is looked up on its own
    }
    FTermMonth.YearStemBranch[0] = lunar::YearStemBranchIndex(AYear, AMonth, 1);
    FTermMonth.YearStemBranch[1] = lunar::YearStemBranchIndex(AYear, AMonth, termDay);
    FTermMonth.MonthStemBranch[0] = lunar::MonthStemBranchIndex(AYear, AMonth, 1);
    FTermMonth.MonthStemBranch[1] = lunar::MonthStemBranchIndex(AYear, AMonth, termDay);
}

// The stems-branches index of ADay in the month last refreshed, by the side of the
// sectional term it lies on.
int TChnCal::TermMonthIndex(const int (&AIndex)[2], int (*ALookUp)(int, int, int), int AYear, int AMonth,
                            int ADay) const {
    const int termDay = FTermMonth.Terms.sectionalDay;
    if (termDay == 0) {
        return ALookUp(AYear, AMonth, ADay);
    }
    return AIndex[ADay >= termDay ? 1 : 0];
}

// The year's texts have different boundaries: the lunar year text and the animal
// change at the lunar new year, the stems-branches on 立春. The era counted lunar
// years until the Republic, which counted Gregorian years from 1912-01-01: before
// 1912 the era year changes at the lunar new year, from 1912 on on 1 January.
void TChnCal::SetYearFacts(int AYear, int AMonth, int ADay, int ALunarYear) {
    FLunarYear = ALunarYear;
    if (FLunarYearKey != ALunarYear) {
        FLunarYearKey = ALunarYear;
        FLunarYearText = std::to_string(ALunarYear);
        FAnimal = lunar::AnimalName(lunar::AnimalIndex(ALunarYear));
    }
    RefreshIfChanged(FYearStemBranchKey,
                     TermMonthIndex(FTermMonth.YearStemBranch, lunar::YearStemBranchIndex, AYear, AMonth, ADay),
                     FYearStemBranch,
                     StemBranchText);
    RefreshIfChanged(FEraYearKey, EraYear(AYear, ALunarYear), FEraText, GetEraText);
}

// The month text changes at lunar month starts (a leap month follows the month of
// the same number), the month stems-branches on the sectional solar terms.
void TChnCal::SetMonthFacts(int AYear, int AMonth, int ADay, int ALunarMonth, bool AIsLeap) {
    FLunarMonth = ALunarMonth;
    const int monthKey = 2 * ALunarMonth + (AIsLeap ? 1 : 0);
    if (FLunarMonthKey != monthKey) {
        FLunarMonthKey = monthKey;
        FLunarMonthText = LunarMonthText(ALunarMonth, AIsLeap);
    }
    RefreshIfChanged(FMonthStemBranchKey,
                     TermMonthIndex(FTermMonth.MonthStemBranch, lunar::MonthStemBranchIndex, AYear, AMonth, ADay),
                     FMonthStemBranch,
                     StemBranchText);
}

void TChnCal::SetDayFacts(int AYear, int AMonth, int ADay, int ALunarMonth, int ALunarDay) {
    SetText(FLunarDayText, lunar::LunarDayText(ALunarDay));
    SetText(FDayStemBranch, lunar::StemBranchName(lunar::DayStemBranchIndex(AYear, AMonth, ADay)));
    SetText(FConstellation, lunar::ConstellationName(lunar::ConstellationIndex(AMonth, ADay)));
    SetText(FHoliday, day_facts::HolidayOn(AYear, AMonth, ADay));
    SetText(FLunarHoliday, day_facts::LunarHolidayOn(ALunarMonth, ALunarDay, AYear, AMonth, ADay));
    SetText(FSolarTerm, day_facts::SolarTermOn(FTermMonth.Terms, ADay));
}

// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "calendar/HolidaySchedule.h"

#include <algorithm>
#include <map>

#include "calendar/HolidayNotices.h"
#include "calendar/HolidayTable.h"
#include "calendar/TextFile.h"
#include "lunar/CivilDay.h"
#include "platform/DateRoutines.h"

namespace chncalendar::calendar::holidays {

namespace {

// One code per day of the years the notices touch, so a question about a day is one
// load and a mask. Layout:
//   bits 0..1  the DayKind
//   bit  2     known: the notices deciding the day are in the schedule
//   bit  3     a working day
//   bits 4..15 the festival, an index into the schedule's names
constexpr std::uint16_t kKindMask = 0x3, kKnownBit = 0x4, kWorkingBit = 0x8;
constexpr int kFestivalShift = 4;
// The 12 bits above the shift hold the indexes 0 to 4095, so 4096 names fit. AddNotices refuses
// one more, which would not fit in a day's code.
constexpr std::size_t kMaxFestivals = 0xFFF + 1;

constexpr bool IsWeekdayWorking(std::int64_t serialDay) {
    const int weekday = lunar::civil::WeekdayOfDayNumber(serialDay);
    return weekday != 0 && weekday != 6;
}

// The Monday..Friday days before `serialDay`, counted from 1900-01-01 (a Monday; before
// it, negative): the difference of two counts is the weekdays between the two days, in
// constant time however far apart they are.
constexpr std::int64_t WeekdaysBefore(std::int64_t serialDay) {
    constexpr std::int64_t kMonday = 2;  // 1900-01-01
    const std::int64_t days = serialDay - kMonday;
    // Rounds down also for negative days, where plain division would round towards zero, so the
    // rest below stays within 0..6. For serial day 0, days is -2, weeks is -1 and the rest is 5,
    // which gives -5 + 5 = 0.
    const std::int64_t weeks = days >= 0 ? days / 7 : -((-days + 6) / 7);
    // The rest is capped at 5 because the Saturday and Sunday of the started week add nothing.
    return 5 * weeks + std::min<std::int64_t>(days - 7 * weeks, 5);
}
// Checks both sides of the starting Monday: a full week after it, a full week before it, then
// Friday 1899-12-29, which counts, and Saturday 1899-12-30, which does not.
static_assert(WeekdaysBefore(9) - WeekdaysBefore(2) == 5 && WeekdaysBefore(2) - WeekdaysBefore(-5) == 5 &&
              WeekdaysBefore(0) - WeekdaysBefore(-1) == 1 && WeekdaysBefore(1) - WeekdaysBefore(0) == 0);

bool IsNormal(std::uint16_t code)
{
    return (code & kKindMask) == static_cast<std::uint16_t>(DayKind::Normal);
}

// Needs the notices in ascending order of year. The result is where that year is or would be
// inserted, so callers compare against end() and the year before they take it as found. A
// template, so that const and changeable vectors both work.
template <typename Notices>
auto NoticeAtOrAfter(Notices& notices, int year) {
    return std::lower_bound(notices.begin(), notices.end(), year, [](const auto& n, int y) { return n.year < y; });
}

}  // namespace

std::string_view KindText(DayKind kind) {
    switch (kind) {
        case DayKind::Off: return "休";
        case DayKind::MakeUpWork: return "班";
        case DayKind::Normal: break;
    }
    return {};
}

std::string ScheduleText(DayKind kind, std::string_view festival)
{
    if (kind == DayKind::Normal) return {};
    const std::string_view mark = kind == DayKind::Off ? "休" : "补班";
    return festival.empty() ? std::string(mark) : std::string(festival).append(" · ").append(mark);
}

HolidaySchedule::HolidaySchedule() {
    using namespace table;
    festivals_.assign(kFestivalNames, kFestivalNames + kFestivalCount);
    // Makes one notice for each year first, without gaps, so the loop below can find a notice by
    // subtracting the first year.
    for (int year = kFirstNoticeYear; year <= kLastNoticeYear; ++year) notices_.push_back({year, {}});
    for (int i = 0; i < kEntryCount; ++i) {
        // Entry is written with table:: because inside this class the plain name means
        // HolidaySchedule::Entry. The cast of the kind below relies on DayKind numbering Off as 1
        // and MakeUpWork as 2, as the table does.
        const table::Entry entry = Unpack(kEntries[i], kBaseDayNumber, kFirstNoticeYear);
        notices_[static_cast<std::size_t>(entry.noticeYear - kFirstNoticeYear)].entries.push_back(
            {entry.dayNumber, static_cast<DayKind>(entry.kind), static_cast<std::uint16_t>(entry.festival)});
    }
    Rebuild();
}

bool HolidaySchedule::AddNotices(std::string_view text, std::string& error) {
    NoticeError refused;
    if (AddNotices(text, refused)) return true;
    error = EnglishText(refused);
    return false;
}

bool HolidaySchedule::AddNotices(std::string_view text, NoticeError& error)
{
    std::vector<NoticeLine> lines;
    if (!ParseNoticeLines(text, lines, error)) return false;
    // A working copy, so running out of names halfway leaves the schedule unchanged. New names are
    // only appended, which keeps the indexes in the entries of existing notices valid.
    std::vector<std::string> festivals = festivals_;
    std::map<int, Notice> added;
    for (const NoticeLine& line : lines) {
        auto found = std::find(festivals.begin(), festivals.end(), line.festival);
        if (found == festivals.end()) {
            if (festivals.size() == kMaxFestivals) {
                error = {line.lineNumber, NoticeProblem::TooManyFestivalNames, {}, 0};
                return false;
            }
            // insert returns the place of the new name in the vector as it is after any
            // reallocation, so the index taken from `found` below is right.
            found = festivals.insert(festivals.end(), line.festival);
        }
        // Groups the lines by notice year, even when a file mixes the years. A year the text does
        // not mention gets no entry here and keeps its present notice.
        Notice& notice = added[line.noticeYear];
        notice.year = line.noticeYear;
        notice.entries.push_back({line.dayNumber, line.kind, static_cast<std::uint16_t>(found - festivals.begin())});
    }
    festivals_ = std::move(festivals);
    for (auto& [year, notice] : added) {
        // Searched anew for each year, because an insert below moves later notices and may
        // invalidate iterators. Inserting at this place keeps the years ascending.
        const auto at = NoticeAtOrAfter(notices_, year);
        if (at != notices_.end() && at->year == year)
            *at = std::move(notice);  // the file's notice replaces the one before it entirely
        else
            notices_.insert(at, std::move(notice));
    }
    // Comes after both names and notices are in place, since the codes are derived from the two
    // together.
    Rebuild();
    return true;
}

bool HolidaySchedule::AddNoticesFromFile(const std::string& path, std::string& error) {
    std::string text;
    // Parsing starts only if reading succeeded, so `error` comes from the step that failed.
    return text_file::ReadTextFile(path, kMaxNoticeFileBytes, text, error) && AddNotices(text, error);
}

bool HolidaySchedule::HasNotice(int noticeYear) const {
    const auto at = NoticeAtOrAfter(notices_, noticeYear);
    return at != notices_.end() && at->year == noticeYear;
}

std::vector<int> HolidaySchedule::NoticeYears() const {
    std::vector<int> years;
    for (const Notice& notice : notices_) years.push_back(notice.year);
    return years;
}

// Codes for 1 January of the year before the first notice (whose last week the first
// notice may reach) to 31 December of the last notice's year: the normal week, known
// where the deciding notices are there, then every notice's dates in year order, so
// a later notice wins a date two notices list.
void HolidaySchedule::Rebuild() {
    festivalIds_.clear();
    // Kept in step with festivals_, so one index from a day's code serves both vectors.
    for (const std::string& name : festivals_) festivalIds_.push_back(lunar::FestivalOfName(name));
    codes_.clear();
    if (notices_.empty()) return;
    const int firstYear = notices_.front().year - 1;
    const int lastYear = notices_.back().year;
    firstSerialDay_ = lunar::civil::DaysFromCivil(firstYear, 1, 1);
    codes_.reserve(static_cast<std::size_t>(lunar::civil::DaysFromCivil(lastYear + 1, 1, 1) - firstSerialDay_));
    for (int year = firstYear; year <= lastYear; ++year) {
        // Asked for each year, because a file may add a year far from the others; the years in
        // between get codes too, but stay unknown.
        const bool thisNotice = HasNotice(year), nextNotice = HasNotice(year + 1);
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= lunar::civil::MonthLength(year, month); ++day) {
                const bool nextDecides = month == 12 && day >= kFirstDecemberDayOfNextNotice;
                // With 2027 as the last notice, 2027-12-24 is known but 2027-12-25 is not, as the
                // notice of 2028 could still change it.
                const bool known = thisNotice && (!nextDecides || nextNotice);
                // The size before the push is the index of the day being added, so this gives its
                // serial day without a separate counter.
                const bool working = IsWeekdayWorking(firstSerialDay_ + static_cast<std::int64_t>(codes_.size()));
                codes_.push_back(static_cast<std::uint16_t>((known ? kKnownBit : 0) | (working ? kWorkingBit : 0)));
            }
        }
    }
    for (const Notice& notice : notices_) {
        for (const Entry& entry : notice.entries) {
            // The index stays within the codes because ParseLine ties a date to its notice year or
            // to late December before it, and the codes start one year before the first notice.
            std::uint16_t& code = codes_[static_cast<std::size_t>(entry.serialDay - firstSerialDay_)];
            const bool working = entry.kind == DayKind::MakeUpWork;
            // Keeps only the known bit; the working bit, kind and festival of the normal week or
            // an earlier notice are replaced. A known weekday is 0xC, and turned into 休 with
            // festival index 2 it becomes 0x4 | 0x1 | 0x20 = 0x25.
            code = static_cast<std::uint16_t>((code & kKnownBit) | (working ? kWorkingBit : 0) |
                                              static_cast<std::uint16_t>(entry.kind) |
                                              entry.festival << kFestivalShift);
        }
    }
}

DayStatus HolidaySchedule::StatusOn(int year, int month, int day) const {
    // Returns before the conversion, so an invalid date is not working, while a valid date outside
    // the coded years still follows the normal week.
    if (!IsValidDate(year, month, day)) return {};
    return StatusOfSerialDay(SerialDayFromCivil(year, month, day));
}

DayStatus HolidaySchedule::StatusOfSerialDay(std::int64_t serialDay) const {
    // A day before the first coded one becomes a huge unsigned number, so the single comparison
    // below covers both ends, and an empty schedule as well.
    const std::uint64_t index = static_cast<std::uint64_t>(serialDay - firstSerialDay_);
    if (index >= codes_.size()) return {DayKind::Normal, {}, lunar::Festival::None, IsWeekdayWorking(serialDay), false};
    const std::uint16_t code = codes_[index];
    const std::size_t festival = code >> kFestivalShift;
    // A normal day has festival index 0, which is also a real name's index, so the kind decides
    // whether the name may be shown.
    const bool normal = IsNormal(code);
    return {static_cast<DayKind>(code & kKindMask), normal ? std::string_view{} : festivals_[festival],
            normal ? lunar::Festival::None : festivalIds_[festival], (code & kWorkingBit) != 0,
            (code & kKnownBit) != 0};
}

// Gives the same answer as the working flag of StatusOfSerialDay, without building the rest of the
// status.
bool HolidaySchedule::IsWorkingSerialDay(std::int64_t serialDay) const {
    const std::uint64_t index = static_cast<std::uint64_t>(serialDay - firstSerialDay_);
    if (index >= codes_.size()) return IsWeekdayWorking(serialDay);
    return (codes_[index] & kWorkingBit) != 0;
}

NthWorkingDayResult HolidaySchedule::NthWorkingDay(const Date& from, int n) const {
    if (!IsValidDate(from.year, from.month, from.day)) return {from, 0, false};
    return NthWorkingDayFromSerial(SerialDayFromCivil(from.year, from.month, from.day), n);
}

// Steps day by day through the coded years; outside them, where every week has five
// working days, whole weeks at a time, keeping at least one step for the last day.
NthWorkingDayResult HolidaySchedule::NthWorkingDayFromSerial(std::int64_t fromSerialDay, int n) const {
    const std::int64_t step = n < 0 ? -1 : 1;
    const std::int64_t first = firstSerialDay_, last = firstSerialDay_ + static_cast<std::int64_t>(codes_.size()) - 1;
    // Widened before the sign is changed, because the lowest int has no positive counterpart in an
    // int.
    std::int64_t remaining = n < 0 ? -static_cast<std::int64_t>(n) : n;
    std::int64_t day = fromSerialDay;
    bool known = true;
    while (remaining > 0) {
        std::int64_t clearDays = -1;  // days ahead that lie outside the coded years, -1 for all
        // Walking away from the coded years, or with none at all, no coded day lies ahead and the
        // jump below has no limit but the count.
        if (codes_.empty() || (step > 0 ? day >= last : day <= first)) clearDays = -1;
        else if (step > 0 ? day < first : day > last) clearDays = step > 0 ? first - 1 - day : day - 1 - last;
        else clearDays = 0;
        // Taking one off `remaining` leaves the last working day to single steps. Five working
        // days from a Saturday end on Friday, while a whole week would land on Saturday again. The
        // second limit keeps a jump out of the coded years: with 10 clear days it is one week at
        // most.
        const std::int64_t weeks = clearDays < 0 ? (remaining - 1) / 5 : std::min((remaining - 1) / 5, clearDays / 7);
        if (weeks > 0) {
            day += step * 7 * weeks;
            remaining -= 5 * weeks;
            // The days jumped over have no notice, so the result can no longer be known.
            known = false;
            continue;
        }
        day += step;
        const DayStatus status = StatusOfSerialDay(day);
        // Counts the day just reached, never the start, so the loop ends exactly on a working day.
        remaining -= status.working ? 1 : 0;
        known = known && status.known;
    }
    NthWorkingDayResult result{{}, day, known};
    CivilFromSerialDay(day, result.date.year, result.date.month, result.date.day);
    return result;
}

WorkingDayCount HolidaySchedule::CountWorkingDays(const Date& first, const Date& last) const {
    // An invalid date gives 0 and unknown, unlike a range in reverse order, which gives 0 and
    // known.
    if (!IsValidDate(first.year, first.month, first.day) || !IsValidDate(last.year, last.month, last.day)) return {};
    return CountWorkingSerialDays(SerialDayFromCivil(first.year, first.month, first.day),
                                  SerialDayFromCivil(last.year, last.month, last.day));
}

// The coded days one by one; the days before and after them by the weekday count.
WorkingDayCount HolidaySchedule::CountWorkingSerialDays(std::int64_t firstSerialDay, std::int64_t lastSerialDay) const {
    if (lastSerialDay < firstSerialDay) return {0, true};
    const std::int64_t codedFirst = std::max(firstSerialDay, firstSerialDay_);
    const std::int64_t codedLast = std::min(lastSerialDay, firstSerialDay_ + static_cast<std::int64_t>(codes_.size()) - 1);
    // No coded day in the range, which includes a schedule without codes. WeekdaysBefore leaves
    // out its own day, hence the + 1 to include the last one.
    if (codedFirst > codedLast) return {WeekdaysBefore(lastSerialDay + 1) - WeekdaysBefore(firstSerialDay), false};
    // Adds the weekdays before the coded part to those after it; either difference is 0 when the
    // range does not reach past that end. A range that does reach past an end cannot be known.
    WorkingDayCount result{WeekdaysBefore(codedFirst) - WeekdaysBefore(firstSerialDay) +
                               WeekdaysBefore(lastSerialDay + 1) - WeekdaysBefore(codedLast + 1),
                           codedFirst == firstSerialDay && codedLast == lastSerialDay};
    std::int64_t working = 0;
    // Each code is ANDed in, so the bit survives only if it is set for every day. Starting from
    // this bit alone drops the others.
    unsigned allKnown = kKnownBit;
    const std::uint16_t* code = codes_.data() + (codedFirst - firstSerialDay_);
    for (std::int64_t i = 0, count = codedLast - codedFirst + 1; i < count; ++i) {
        // Shifts the working bit, 0x8, down to 1, so the days are summed without a branch.
        working += (code[i] & kWorkingBit) >> 3;
        allKnown &= code[i];
    }
    result.count += working;
    result.known = result.known && allKnown != 0;
    return result;
}

}  // namespace chncalendar::calendar::holidays

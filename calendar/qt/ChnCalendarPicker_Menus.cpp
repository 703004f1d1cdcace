// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// TChnCalendar's month and year menus. The month menu offers today and the twelve
// months; the year menu today, the historical centuries (years 10 to 1900 in steps of
// ten) and the decades 1900 to 2090 year by year.
#include "calendar/qt/ChnCalendarPicker.h"
#include "platform/qt/ChineseNames.h"
#include "platform/qt/PopupMenu.h"

using chncalendar::platform::ChineseMonthName;

namespace {

constexpr int kFirstDecade = 1900;
constexpr int kLastDecade = 2090;
constexpr int kFirstCentury = 10;     // the century items are named after their first year
constexpr int kLastCentury = 1810;

QString Number(int Value)
{
    return QString::number(Value);
}

}  // namespace

// Window creation may run again when the window is re-created, so the menus are
// emptied first instead of growing.
void TChnCalendar::BuildMenus()
{
    FMonthMenu->Items()->Clear();
    FYearMenu->Items()->Clear();
    BuildMonthMenu();
    BuildYearMenu();
}

TMenuItem* TChnCalendar::AddMenuItem(TPopupMenu* Menu, TMenuItem* Parent, const QString& Caption,
                                     const QString& Name, int Tag, TNotifyEvent OnClick)
{
    auto* Item = new TMenuItem();
    Item->setCaption(Caption);
    Item->setName(Name);
    Item->setTag(Tag);
    Item->OnClick = std::move(OnClick);
    (Parent ? Parent : Menu->Items())->Add(Item);   // the parent item owns it
    return Item;
}

void TChnCalendar::BuildMonthMenu()
{
    const auto Today = [this](QObject* Sender) { TodayClick(Sender); };
    const auto PickMonth = [this](QObject* Sender) { MonthItemClick(Sender); };

    AddMenuItem(FMonthMenu, nullptr, QString::fromUtf8("今日"), "MenuMonth_ToDay", 0, Today)->setDefault(true);
    AddMenuItem(FMonthMenu, nullptr, "-", "MenuMonth_ToDay_", 0, nullptr);
    for (int Month = 1; Month <= 12; ++Month)
        AddMenuItem(FMonthMenu, nullptr, ChineseMonthName(Month),
                    "MenuMonth_" + Number(Month - 1), Month, PickMonth);
}

// Item names repeat on purpose: a century or decade item shares its name with its
// first year item.
void TChnCalendar::BuildYearMenu()
{
    const auto Today = [this](QObject* Sender) { TodayClick(Sender); };
    const auto PickYear = [this](QObject* Sender) { YearItemClick(Sender); };

    AddMenuItem(FYearMenu, nullptr, QString::fromUtf8("今日"), "MenuYear_ToDay", 0, Today)->setDefault(true);
    AddMenuItem(FYearMenu, nullptr, "-", "MenuYear_ToDay_1", 0, nullptr);
    TMenuItem* History =
        AddMenuItem(FYearMenu, nullptr, QString::fromUtf8("历史日期"), "MenuYear_History", 0, nullptr);
    AddMenuItem(FYearMenu, nullptr, "-", "MenuYear_ToDay_2", 0, nullptr);

    for (int Century = kFirstCentury; Century <= kLastCentury; Century += 100) {
        TMenuItem* CenturyItem = AddMenuItem(FYearMenu, History, Number(Century - 10),
                                             "MenuYear_History_" + Number(Century), 0, nullptr);
        for (int Year = Century; Year <= Century + 90; Year += 10)
            AddMenuItem(FYearMenu, CenturyItem, Number(Year), "MenuYear_History_" + Number(Year), Year, PickYear);
    }
    for (int Decade = kFirstDecade; Decade <= kLastDecade; Decade += 10) {
        TMenuItem* DecadeItem =
            AddMenuItem(FYearMenu, nullptr, Number(Decade), "MenuYear_" + Number(Decade), 0, nullptr);
        for (int Year = Decade; Year <= Decade + 9; ++Year)
            AddMenuItem(FYearMenu, DecadeItem, Number(Year), "MenuYear_" + Number(Year), Year, PickYear);
    }
}

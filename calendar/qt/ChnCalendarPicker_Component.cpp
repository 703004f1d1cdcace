// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// TChnCalendar as a component: construction, window creation, the size, font and
// mouse-leave messages, every property write with the refresh it needs, and the
// layout of the day grid.
#include "calendar/qt/ChnCalendarPicker.h"

#include <algorithm>

#include "lunar/CalendarRange.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/DesignPixels.h"
#include "platform/qt/Label.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/UpDown.h"

namespace lunar = chncalendar::lunar;
using chncalendar::platform::DesignPixelSize;

namespace {

constexpr int kDefaultWidth = 313;
constexpr int kDefaultHeight = 253;
constexpr int kHeaderRowHeight = 18;
constexpr int kWeekColumnWidthShown = 18;
constexpr int kWeekColumnWidthHidden = 6;
// The year field counts from year 1 (to the calendar's last year): its up-down offers
// no year 0 and none before it.
constexpr int kFirstYearShown = 1;

// Sizes in points are meant at 96 dpi, where the layout was made: the font gets the
// pixel size it had there, whatever the screen's dpi.
QFont AtDesignPixels(QFont Font)
{
    if (Font.pointSizeF() > 0)
        Font.setPixelSize(DesignPixelSize(Font.pointSizeF()));
    return Font;
}

QFont MakeFont(const char* Name, int PointSize, bool Bold = false, bool Underline = false)
{
    QFont Font(QString::fromUtf8(Name));
    Font.setPixelSize(DesignPixelSize(PointSize));
    Font.setBold(Bold);
    Font.setUnderline(Underline);
    return Font;
}

}  // namespace

TChnCalendar::TChnCalendar(QWidget* owner) : TCustomControl(owner)
{
    CreateBitmaps();
    // The property fields already hold their construction values (see the header).
    setDoubleBuffered(true);
    setWidth(kDefaultWidth);
    setHeight(kDefaultHeight);
    FYearMenu = new TPopupMenu(this);
    FYearMenu->setAutoHotkeys(maManual);
    FMonthMenu = new TPopupMenu(this);
    FMonthMenu->setAutoHotkeys(maManual);
    CreateDayGrid();
    CreateTitleLabels();
    CreateUpDowns();
    CreateFonts();
}

// The bitmaps, the fonts and the picture are members that go with the
// control; the children and menus go through Qt's parent chain.
TChnCalendar::~TChnCalendar() = default;

void TChnCalendar::CreateBitmaps()
{
    FCellBitmap = std::make_unique<TBitmap>();
    FBackBitmap = std::make_unique<TBitmap>();
    FBackBitmap->setSize(width(), height());
    FPictureBitmap = std::make_unique<TBitmap>();
}

void TChnCalendar::CreateDayGrid()
{
    FDayGrid = new TDrawGrid(this);
    FDayGrid->setBounds(8, 40, 298, 186);
    FDayGrid->setFixedCols(0);
    FDayGrid->setFixedRows(0);
    FDayGrid->setColCount(kCalendarGridCols);
    FDayGrid->setRowCount(kCalendarGridRows);
    FDayGrid->setDefaultDrawing(false);
    FDayGrid->setDoubleBuffered(true);
    FDayGrid->OnDrawCell = [this](QObject* Sender, int col, int row, QRect Rect, TGridDrawState State) {
        GridDrawCell(Sender, col, row, Rect, State);
    };
    FDayGrid->OnSelectCell = [this](QObject* Sender, int col, int row, bool& CanSelect) {
        GridSelectCell(Sender, col, row, CanSelect);
    };
    FDayGrid->OnMouseDown = [this](QObject* Sender, auto&&...) { GridMouseDown(Sender); };
    FDayGrid->OnClick = [this](QObject* Sender) { GridClick(Sender); };
}

void TChnCalendar::CreateTitleLabels()
{
    const auto Add = [this](QPoint Position, const char* Caption, const QFont& Font, TColor Color) {
        auto* Label = new TLabel(this);
        // A calendar in a window that stays hidden (the name program's) need not
        // load the title faces to measure its labels.
        Label->setSizeWhenShown(true);
        Label->setTransparent(true);
        Label->move(Position);
        Label->setCaption(QString::fromUtf8(Caption));
        Label->setFont(Font);
        Label->setFontColor(Color);
        return Label;
    };
    const auto Link = [this](TLabel* Label, void (TChnCalendar::*Handler)(QObject*), TPopupMenu* Menu) {
        Label->setCursor(crHandPoint);
        Label->OnClick = [this, Handler](QObject* Sender) { (this->*Handler)(Sender); };
        Label->setPopupMenu(Menu);
    };

    FTodayLabel = Add({272, 18}, "今天", MakeFont("宋体", 9, false, true), clBlue);
    Link(FTodayLabel, &TChnCalendar::TodayClick, nullptr);
    FMonthLabel = Add({34, 3}, "", MakeFont("Arial", 24, true), 0xC08080);
    FMonthLabel->setAlignment(taRightJustify);
    Link(FMonthLabel, &TChnCalendar::MonthLabelClick, FMonthMenu);
    FMonthUnitLabel = Add({45, 20}, "月", MakeFont("宋体", 9), clBlack);
    Link(FMonthUnitLabel, &TChnCalendar::MonthLabelClick, FMonthMenu);
    // Where no "Arial Black" is installed the substitute face reads heavy only at the
    // black weight.
    QFont YearFont = MakeFont("Arial Black", 22);
    YearFont.setWeight(QFont::Black);
    FYearLabel = Add({120, 0}, "", YearFont, clBlue);
    Link(FYearLabel, &TChnCalendar::YearLabelClick, FYearMenu);
    FYearUnitLabel = Add({205, 18}, "年", MakeFont("宋体", 9), clBlack);
    Link(FYearUnitLabel, &TChnCalendar::YearLabelClick, FYearMenu);
    FDateInfoLabel = Add({10, 236}, "", MakeFont("宋体", 9), clGray);
    FDateInfoLabel->setEndEllipsis(true);
}

void TChnCalendar::CreateUpDowns()
{
    const auto Add = [this](QPoint Position, int Min, int Max, void (TChnCalendar::*Handler)(QObject*)) {
        auto* UpDown = new TUpDown(this);
        UpDown->move(Position);
        UpDown->setMin(Min);
        UpDown->setMax(Max);
        UpDown->OnClick = [this, Handler](QObject* Sender, auto&&...) { (this->*Handler)(Sender); };
        UpDown->setVisible(FShowTitle);
        return UpDown;
    };
    FMonthUpDown = Add({60, 10}, 0, 13, &TChnCalendar::MonthUpDownClick);
    FYearUpDown = Add({220, 10}, kFirstYearShown, lunar::kLastYear, &TChnCalendar::YearUpDownClick);
}

// FontDate starts from the control's own font (character set DEFAULT_CHARSET, colour
// clWindowText); FontCnDate from the same with its own character set and colour.
void TChnCalendar::CreateFonts()
{
    FFontCnDate = font();
    FFontCnDate.setFamily(QString::fromUtf8("宋体"));
    FFontCnDate.setBold(false);
    FFontCnDate.setItalic(false);
    FFontCnDate.setUnderline(false);
    FFontCnDate.setStrikeOut(false);
    FFontCnDate.setPixelSize(DesignPixelSize(9));
    FFontCnDateCharset = GB2312_CHARSET;
    FFontCnDateColor = 0xEEEEEE;

    FFontDate = font();
    FFontDate.setFamily(QString::fromUtf8("黑体"));
    FFontDate.setBold(true);
    FFontDate.setItalic(false);
    FFontDate.setUnderline(false);
    FFontDate.setStrikeOut(false);
    FFontDate.setPixelSize(DesignPixelSize(9));
    FFontDateCharset = DEFAULT_CHARSET;
    FFontDateColor = clWindowText;
}

void TChnCalendar::CreateWnd()
{
    TCustomControl::CreateWnd();
    BuildMenus();
    FDayGrid->setColWidths(0, FShowWeekNum ? kWeekColumnWidthShown : kWeekColumnWidthHidden);
    FDayGrid->setRowHeights(0, kHeaderRowHeight);
    UpdateLayout();
    setDateTime(Now());
    setShowTitle(true);
}

void TChnCalendar::WMSize()
{
    TCustomControl::WMSize();
    if (IsLoading() || IsDesigning())
        return;
    setShowTitle(FShowTitle);
    InvalidateControl();
}

void TChnCalendar::CMFontChanged()
{
    TCustomControl::CMFontChanged();
    InvalidateControl();
}

void TChnCalendar::CMMouseLeave()
{
    FMousePressed = false;
}

// ---- refreshes -------------------------------------------------------------------

void TChnCalendar::InvalidateControl()
{
    ++FRefreshCounts.Invalidate;
    Invalidate();
}

void TChnCalendar::Loaded()
{
    TCustomControl::Loaded();
    if (FBackgroundPending) {
        FBackgroundPending = false;
        RenderBackground();
        InvalidateControl();
    }
}

// The day-cell colours are baked into the records, so a new colour needs a refill;
// in design mode the colour is only stored.
void TChnCalendar::RefillUnlessDesigning()
{
    if (!IsDesigning())
        FillMonth();
}

// ---- layout ------------------------------------------------------------------------

void TChnCalendar::setShowTitle(bool Value)
{
    FShowTitle = Value;
    FYearUpDown->setVisible(Value);
    FMonthUpDown->setVisible(Value);
    const int W = width();
    const int H = height();
    if (Value) {
        FDayGrid->setBounds(8, 40, W - 15, H - 67);
        FDayGrid->setPopupMenu(nullptr);
        FDayGrid->stackUnder(FTodayLabel);   // the labels above it, as they were created
    } else {
        FDayGrid->setBounds(2, 2, W - 4, H - 4);
        FDayGrid->setPopupMenu(FYearMenu);   // right-clicking the grid opens the year menu
        FDayGrid->raise();   // the labels lie under the grid: clicks reach the days
    }
    UpdateLayout();
    FitDateInfoLabel();
    FBackBitmap->setSize(W, H);
    FPictureBitmap->setSize(W, H);
    MatchScreenPixels();
    RenderBackgroundUnlessLoading();
    RepaintGrid();
}

// The backdrop is made at the screen's device pixel ratio, so it is as sharp there as
// the text and lines of the children; its logical size stays the control's.
// Each day row and column is one pixel smaller than an even share of the grid; row 6
// and the spare column 8 take what remains. Row 0 and column 0 keep their sizes.
// A grid too small for that gets rows and columns of no size rather than negative ones.
void TChnCalendar::UpdateLayout()
{
    const int ClientWidth = FDayGrid->ClientWidth();
    const int ClientHeight = FDayGrid->ClientHeight();
    const int HeaderHeight = FDayGrid->RowHeights(0);
    const int WeekColumnWidth = FDayGrid->ColWidths(0);
    const auto NoLessThanZero = [](int Size) { return std::max(0, Size); };

    const int RowShare = Div(ClientHeight - HeaderHeight, 6);
    for (int Row = 1; Row <= 5; ++Row)
        FDayGrid->setRowHeights(Row, NoLessThanZero(RowShare - 1));
    FDayGrid->setRowHeights(6, NoLessThanZero(ClientHeight - HeaderHeight - 5 * (RowShare - 1)));

    const int ColumnShare = Div(ClientWidth - WeekColumnWidth, 7);
    for (int Col = 1; Col <= 7; ++Col)
        FDayGrid->setColWidths(Col, NoLessThanZero(ColumnShare - 1));
    FDayGrid->setColWidths(8, NoLessThanZero(ClientWidth - WeekColumnWidth - 7 * (ColumnShare - 1)));
}

// ---- property writes ---------------------------------------------------------------

// Each write stores its field and then runs the one refresh its property needs. A
// property read only at the grid's next repaint, or not drawn at all, needs none.
template <typename Field, typename Value>
void TChnCalendar::Store(Field& field, const Value& value, TRefresh refresh)
{
    field = value;
    ApplyRefresh(refresh);
}

void TChnCalendar::ApplyRefresh(TRefresh refresh)
{
    switch (refresh) {
    case rfNone: break;
    case rfGrid: RepaintGrid(); break;
    case rfBackdrop:
        RenderBackgroundUnlessLoading();
        InvalidateControl();
        break;
    case rfRecords: RefillUnlessDesigning(); break;
    }
}

// What each property refreshes. The day-cell colours are baked into the records; the
// week-number colour and the frame colour show only while their parts are on.
void TChnCalendar::setShowFrame(bool value) { Store(FShowFrame, value, rfBackdrop); }
void TChnCalendar::setShowBackYearMonth(bool value) { Store(FShowBackYearMonth, value, rfBackdrop); }
void TChnCalendar::setShowWeekNumLine(bool value) { Store(FShowWeekNumLine, value, rfGrid); }
void TChnCalendar::setHideSelection(bool value) { Store(FHideSelection, value, rfNone); }
void TChnCalendar::setFontDate(const QFont& value) { Store(FFontDate, AtDesignPixels(value), rfGrid); }
void TChnCalendar::setFontDateColor(int value) { Store(FFontDateColor, value, rfGrid); }
void TChnCalendar::setFontDateCharset(int value) { Store(FFontDateCharset, value, rfGrid); }
void TChnCalendar::setFontCnDate(const QFont& value) { Store(FFontCnDate, AtDesignPixels(value), rfGrid); }
void TChnCalendar::setFontCnDateColor(int value) { Store(FFontCnDateColor, value, rfGrid); }
void TChnCalendar::setFontCnDateCharset(int value) { Store(FFontCnDateCharset, value, rfGrid); }
void TChnCalendar::setColorTitleWeekLine(int value) { Store(FColorTitleWeekLine, value, rfGrid); }
void TChnCalendar::setColorTitleWeekEnd(int value) { Store(FColorTitleWeekEnd, value, rfGrid); }
void TChnCalendar::setColorTitleWeek(int value) { Store(FColorTitleWeek, value, rfGrid); }
void TChnCalendar::setColorCnDate(int value) { Store(FColorCnDate, value, rfRecords); }
void TChnCalendar::setColorDate(int value) { Store(FColorDate, value, rfRecords); }
void TChnCalendar::setColorHoliday(int value) { Store(FColorHoliday, value, rfRecords); }
void TChnCalendar::setColorLunarHolDay(int value) { Store(FColorLunarHolDay, value, rfRecords); }
void TChnCalendar::setColorCnHolDay(int value) { Store(FColorCnHolDay, value, rfRecords); }
void TChnCalendar::setColorSelectedStart(int value) { Store(FColorSelectedStart, value, rfGrid); }
void TChnCalendar::setColorSelectedEnd(int value) { Store(FColorSelectedEnd, value, rfGrid); }
void TChnCalendar::setColorSelectedFrame(int value) { Store(FColorSelectedFrame, value, rfGrid); }
void TChnCalendar::setColorWeekNum(int value) { Store(FColorWeekNum, value, FShowWeekNum ? rfGrid : rfNone); }
void TChnCalendar::setColorShowFrame(int value) { Store(FColorShowFrame, value, FShowFrame ? rfBackdrop : rfNone); }
void TChnCalendar::setColorBackYear(int value) { Store(FColorBackYear, value, rfBackdrop); }
void TChnCalendar::setColorBackMonth(int value) { Store(FColorBackMonth, value, rfBackdrop); }
void TChnCalendar::setColorTitleConstellation(int value) { Store(FColorTitleConstellation, value, rfNone); }
void TChnCalendar::setColorTitleAnimalsYear(int value) { Store(FColorTitleAnimalsYear, value, rfNone); }
void TChnCalendar::setBackGround(const QPixmap& value) { Store(FBackGround.Graphic, value.toImage(), rfBackdrop); }
void TChnCalendar::setCenter(bool value) { Store(FCenter, value, rfBackdrop); }
void TChnCalendar::setStretch(bool value) { Store(FStretch, value, rfBackdrop); }
void TChnCalendar::setTransparent(bool value) { Store(FTransparent, value, rfBackdrop); }
void TChnCalendar::setAlphaBlend(uchar value) { Store(FAlphaBlend, value, rfBackdrop); }

// Only column 0 changes; the day columns keep their widths until the next layout.
void TChnCalendar::setShowWeekNum(bool value)
{
    if (value == FShowWeekNum)
        return;
    FDayGrid->setColWidths(0, value ? kWeekColumnWidthShown : kWeekColumnWidthHidden);
    Store(FShowWeekNum, value, rfGrid);
}

// The four title colours live in their labels' fonts; the labels repaint themselves.
TColor TChnCalendar::ColorTitleToday() const { return FTodayLabel->FontColor(); }
TColor TChnCalendar::ColorTitleMonth() const { return FMonthLabel->FontColor(); }
TColor TChnCalendar::ColorTitleYear() const { return FYearLabel->FontColor(); }
TColor TChnCalendar::ColorTitleSelected() const { return FDateInfoLabel->FontColor(); }
void TChnCalendar::setColorTitleToday(int value) { FTodayLabel->setFontColor(value); }
void TChnCalendar::setColorTitleMonth(int value) { FMonthLabel->setFontColor(value); }
void TChnCalendar::setColorTitleYear(int value) { FYearLabel->setFontColor(value); }
void TChnCalendar::setColorTitleSelected(int value) { FDateInfoLabel->setFontColor(value); }

// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// TChnCalendar: a Chinese perpetual-calendar control. It shows one Gregorian month in
// a draw grid (weekday header, optional ISO week numbers, day cells with the lunar
// date, festival or solar term, and three information cells), the month and year as
// large numbers with up-down buttons and pop-up menus above it, a "今天" link, and a
// line with the selected date and its lunar date below it.
//
// Where the code lives, each file calling only into those listed below it:
//   ChnCalendarPicker_QtTypes.cpp   the colours and the date as the meta-object system has them
//   ChnCalendarPicker_Component.cpp construction, window creation, messages, property
//                                   writes and their refreshes, layout
//   ChnCalendarPicker_Menus.cpp     BuildMenus
//   ChnCalendarPicker_Month.cpp     the DateTime setter, FillMonth, the date line,
//                                   navigation handlers
//   ChnCalendarPicker_Backdrop.cpp  RenderBackground (put off while loading), Paint
//   ChnCalendarPicker_Cells.cpp     GridDrawCell, WeekDayCaption, RepaintGrid
//   ChnCalendarPicker_Drawing.cpp   drawing routines that need nothing of the control
//
// Every published property is a Q_PROPERTY with its setter, in declaration order, so
// Qt Designer can place the control and a .ui file applies its stored properties in
// the order below.
//
// Colours are TColor values (0x00BBGGRR or a negative system colour) and DateTime a
// TDateTime, as the code's getters and setters have them. Through the meta-object
// system, which Qt Designer and .ui files use, each of these properties reads both
// what a stored form holds and the Qt type Designer has an editor for: a colour
// reads as a QColor (a system colour resolved) and takes a QColor or a TColor number;
// DateTime reads as a QDateTime (to the millisecond) and takes a QDateTime or a
// TDateTime number. So they are QVariant properties: a number stored in an older
// form reaches the setter unconverted (a QColor property would refuse it), while
// Designer, which picks its editor by the value, shows colour and date editors and
// stores <color> and <datetime>; uic then calls setColorHoliday(QColor(...)), and
// setColorHoliday(255) for a stored number, as before.
//
// Fonts: FontDate and FontCnDate are each three properties, the face (QFont), its
// colour (FontDateColor, a TColor) and its character set (FontDateCharset, the
// Windows charset number, kept for the .ui file; Qt picks glyphs by itself). A .ui
// stores them in this order:
//   <property name="FontDateCharset"><number>1</number></property>
//   <property name="FontDateColor"><number>-16777208</number></property>
//   <property name="FontDate"><font><family>黑体</family><pointsize>9</pointsize>
//                                   <bold>true</bold></font></property>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/DateRoutines.h"
#include "platform/qt/ControlBase.h"
#include "platform/qt/ControlEvents.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/PopupMenu.h"

class QObject;
class TBitmap;
class TCanvas;
namespace chncalendar::calendar::month_model {
struct Month;
struct MonthCell;
}  // namespace chncalendar::calendar::month_model
namespace chncalendar::calendar {
enum class TDayCellTextKind;
}
class TLabel;
class TUpDown;

// Raised before the control draws one text line of a day cell. Text is the line about
// to be drawn (the handler may replace it); setting defaultDraw false takes the line
// over. R is the whole cell in canvas's coordinates.
using TDrawDateCellEvent = std::function<void(QObject* Sender, int Day, TCanvas* canvas, QRect R,
                                              bool Selected, QString& Text, bool& defaultDraw)>;

// One day cell of the month grid (records 1..kLastDayRecord) or information cell (TInfoCell).
struct TcnDateInf {
    int DayOfMonth = 0;     // the Gregorian day the cell shows (day cells only)
    bool InMonth = false;   // the cell has content; only such day cells can be selected
    QString DayText;        // upper line: day number; information text for 40..42
    QString LunarMonth;     // lunar month text of that day
    QString LunarDay;       // lunar day text of that day
    QString CellText;       // lower line: lunar day, month name, festival or solar term
    TColor DayColor = 0;    // colour of DayText
    TColor CellColor = 0;   // colour of CellText
};

// The background picture; an image without pixels means no picture.
struct TPicture {
    QImage Graphic;
    bool HasGraphic() const { return !Graphic.isNull(); }
    int Width() const { return Graphic.width(); }
    int Height() const { return Graphic.height(); }
};

// Grid geometry: column 0 week numbers, 1..7 Sunday..Saturday, 8 spare; row 0 header.
constexpr int kCalendarGridCols = 9;
constexpr int kCalendarGridRows = 7;
constexpr int kDayCellCount = 42;   // records 1..42: column c, row r is c + 7 * (r - 1)
constexpr int kLastDayRecord = 37;  // 7 + 31 - 1: the highest record a day of a month reaches
constexpr int kWeekRowCount = 6;

// The information cells: the last row's columns 5 to 7, after every day a month can reach.
enum TInfoCell : int {
    icConstellation = 40,   // the selected day's constellation
    icYearStemBranch = 41,  // the year's stems and branches
    icAnimal = 42,          // the year's animal
};
constexpr int kFirstInfoCell = icConstellation;

class TChnCalendar : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE setShowTitle)
    Q_PROPERTY(bool ShowWeekNum READ ShowWeekNum WRITE setShowWeekNum)
    Q_PROPERTY(bool ShowFrame READ ShowFrame WRITE setShowFrame)
    Q_PROPERTY(bool ShowBackYearMonth READ ShowBackYearMonth WRITE setShowBackYearMonth)
    Q_PROPERTY(bool ShowWeekNumLine READ ShowWeekNumLine WRITE setShowWeekNumLine)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE setHideSelection)
    Q_PROPERTY(int FontDateCharset READ FontDateCharset WRITE setFontDateCharset)
    Q_PROPERTY(QVariant FontDateColor READ FontDateColorVariant WRITE setFontDateColor)
    Q_PROPERTY(QFont FontDate READ FontDate WRITE setFontDate)
    Q_PROPERTY(int FontCnDateCharset READ FontCnDateCharset WRITE setFontCnDateCharset)
    Q_PROPERTY(QVariant FontCnDateColor READ FontCnDateColorVariant WRITE setFontCnDateColor)
    Q_PROPERTY(QFont FontCnDate READ FontCnDate WRITE setFontCnDate)
    Q_PROPERTY(QVariant ColorTitleWeekLine READ ColorTitleWeekLineVariant WRITE setColorTitleWeekLine)
    Q_PROPERTY(QVariant ColorTitleWeekEnd READ ColorTitleWeekEndVariant WRITE setColorTitleWeekEnd)
    Q_PROPERTY(QVariant ColorTitleWeek READ ColorTitleWeekVariant WRITE setColorTitleWeek)
    Q_PROPERTY(QVariant ColorCnDate READ ColorCnDateVariant WRITE setColorCnDate)
    Q_PROPERTY(QVariant ColorDate READ ColorDateVariant WRITE setColorDate)
    Q_PROPERTY(QVariant ColorHoliday READ ColorHolidayVariant WRITE setColorHoliday)
    Q_PROPERTY(QVariant ColorLunarHolDay READ ColorLunarHolDayVariant WRITE setColorLunarHolDay)
    Q_PROPERTY(QVariant ColorCnHolDay READ ColorCnHolDayVariant WRITE setColorCnHolDay)
    Q_PROPERTY(QVariant ColorSelectedStart READ ColorSelectedStartVariant WRITE setColorSelectedStart)
    Q_PROPERTY(QVariant ColorSelectedEnd READ ColorSelectedEndVariant WRITE setColorSelectedEnd)
    Q_PROPERTY(QVariant ColorSelectedFrame READ ColorSelectedFrameVariant WRITE setColorSelectedFrame)
    Q_PROPERTY(QVariant ColorWeekNum READ ColorWeekNumVariant WRITE setColorWeekNum)
    Q_PROPERTY(QVariant ColorShowFrame READ ColorShowFrameVariant WRITE setColorShowFrame)
    Q_PROPERTY(QVariant ColorBackYear READ ColorBackYearVariant WRITE setColorBackYear)
    Q_PROPERTY(QVariant ColorBackMonth READ ColorBackMonthVariant WRITE setColorBackMonth)
    Q_PROPERTY(QVariant ColorTitleToday READ ColorTitleTodayVariant WRITE setColorTitleToday)
    Q_PROPERTY(QVariant ColorTitleMonth READ ColorTitleMonthVariant WRITE setColorTitleMonth)
    Q_PROPERTY(QVariant ColorTitleYear READ ColorTitleYearVariant WRITE setColorTitleYear)
    Q_PROPERTY(QVariant ColorTitleSelected READ ColorTitleSelectedVariant WRITE setColorTitleSelected)
    Q_PROPERTY(QVariant ColorTitleConstellation READ ColorTitleConstellationVariant WRITE setColorTitleConstellation)
    Q_PROPERTY(QVariant ColorTitleAnimalsYear READ ColorTitleAnimalsYearVariant WRITE setColorTitleAnimalsYear)
    Q_PROPERTY(QVariant DateTime READ DateTimeVariant WRITE setDateTime)
    Q_PROPERTY(QString CnDate READ CnDate WRITE setCnDate)
    Q_PROPERTY(QString CnMonth READ CnMonth WRITE setCnMonth)
    Q_PROPERTY(QString CnDay READ CnDay WRITE setCnDay)
    Q_PROPERTY(QPixmap BackGround READ BackGround WRITE setBackGround)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(uchar AlphaBlend READ AlphaBlend WRITE setAlphaBlend)
    // Inherited settings, published under their framework names. The Parent* flags
    // and ShowHint are kept for the stored settings: Qt widgets take their parent's
    // font and palette by themselves. Align and Anchors are Qt layouts' business;
    // the tab order is stored by the .ui file's <tabstops>; the events OnClick,
    // OnDblClick, OnEnter, OnExit, OnMouseDown, OnMouseMove and OnMouseUp are the
    // public members of TCustomControl, PopupMenu its setPopupMenu.
    Q_PROPERTY(QVariant Color READ ColorVariant WRITE setColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(bool ParentBiDiMode MEMBER FParentBiDiMode)
    Q_PROPERTY(bool ParentBackground MEMBER FParentBackground)
    Q_PROPERTY(bool ParentColor MEMBER FParentColor)
    Q_PROPERTY(bool ParentCtl3D MEMBER FParentCtl3D)
    Q_PROPERTY(bool ParentFont MEMBER FParentFont)
    Q_PROPERTY(bool ParentShowHint MEMBER FParentShowHint)
    Q_PROPERTY(bool ShowHint MEMBER FShowHint)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)

public:
    explicit TChnCalendar(QWidget* owner = nullptr);
    ~TChnCalendar() override;

    // Published properties (reads).
    bool ShowTitle() const { return FShowTitle; }
    bool ShowWeekNum() const { return FShowWeekNum; }
    bool ShowFrame() const { return FShowFrame; }
    bool ShowBackYearMonth() const { return FShowBackYearMonth; }
    bool ShowWeekNumLine() const { return FShowWeekNumLine; }
    bool HideSelection() const { return FHideSelection; }
    QFont FontDate() const { return FFontDate; }
    TColor FontDateColor() const { return FFontDateColor; }
    int FontDateCharset() const { return FFontDateCharset; }
    QFont FontCnDate() const { return FFontCnDate; }
    TColor FontCnDateColor() const { return FFontCnDateColor; }
    int FontCnDateCharset() const { return FFontCnDateCharset; }
    TColor ColorTitleWeekLine() const { return FColorTitleWeekLine; }
    TColor ColorTitleWeekEnd() const { return FColorTitleWeekEnd; }
    TColor ColorTitleWeek() const { return FColorTitleWeek; }
    TColor ColorCnDate() const { return FColorCnDate; }
    TColor ColorDate() const { return FColorDate; }
    TColor ColorHoliday() const { return FColorHoliday; }
    TColor ColorLunarHolDay() const { return FColorLunarHolDay; }
    TColor ColorCnHolDay() const { return FColorCnHolDay; }
    TColor ColorSelectedStart() const { return FColorSelectedStart; }
    TColor ColorSelectedEnd() const { return FColorSelectedEnd; }
    TColor ColorSelectedFrame() const { return FColorSelectedFrame; }
    TColor ColorWeekNum() const { return FColorWeekNum; }
    TColor ColorShowFrame() const { return FColorShowFrame; }
    TColor ColorBackYear() const { return FColorBackYear; }
    TColor ColorBackMonth() const { return FColorBackMonth; }
    TColor ColorTitleToday() const;       // the font colour of the "今天" link
    TColor ColorTitleMonth() const;       // the font colour of the month number
    TColor ColorTitleYear() const;        // the font colour of the year number
    TColor ColorTitleSelected() const;    // the font colour of the date line
    TColor ColorTitleConstellation() const { return FColorTitleConstellation; }
    TColor ColorTitleAnimalsYear() const { return FColorTitleAnimalsYear; }
    TDateTime DateTime() const { return FDateTime; }
    QString CnDate() const { return FCnDate; }
    QString CnMonth() const { return FCnMonth; }
    QString CnDay() const { return FCnDay; }
    QPixmap BackGround() const { return QPixmap::fromImage(FBackGround.Graphic); }
    bool Center() const { return FCenter; }
    bool Stretch() const { return FStretch; }
    bool Transparent() const { return FTransparent; }
    std::uint8_t AlphaBlend() const { return FAlphaBlend; }

    // Published properties (writes); each stores and then refreshes what depends on it
    // (the table of refreshes is in ChnCalendarPicker_Component.cpp).
    void setShowTitle(bool value);
    void setShowWeekNum(bool value);
    void setShowFrame(bool value);
    void setShowBackYearMonth(bool value);
    void setShowWeekNumLine(bool value);
    void setHideSelection(bool value);
    void setFontDate(const QFont& value);
    void setFontDateColor(int value);
    void setFontDateCharset(int value);
    void setFontCnDate(const QFont& value);
    void setFontCnDateColor(int value);
    void setFontCnDateCharset(int value);
    void setColorTitleWeekLine(int value);
    void setColorTitleWeekEnd(int value);
    void setColorTitleWeek(int value);
    void setColorCnDate(int value);
    void setColorDate(int value);
    void setColorHoliday(int value);
    void setColorLunarHolDay(int value);
    void setColorCnHolDay(int value);
    void setColorSelectedStart(int value);
    void setColorSelectedEnd(int value);
    void setColorSelectedFrame(int value);
    void setColorWeekNum(int value);
    void setColorShowFrame(int value);
    void setColorBackYear(int value);
    void setColorBackMonth(int value);
    void setColorTitleToday(int value);
    void setColorTitleMonth(int value);
    void setColorTitleYear(int value);
    void setColorTitleSelected(int value);
    void setColorTitleConstellation(int value);
    void setColorTitleAnimalsYear(int value);
    void setDateTime(double value);
    void setCnDate(const QString& value) { FCnDate = value; }
    void setCnMonth(const QString& value) { FCnMonth = value; }
    void setCnDay(const QString& value) { FCnDay = value; }
    void setBackGround(const QPixmap& value);
    void setCenter(bool value);
    void setStretch(bool value);
    void setTransparent(bool value);
    void setAlphaBlend(uchar value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool value) { setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus); }

    // The colours and the date as the meta-object system carries them (see the top of
    // this file): a QColor or a QDateTime, read and written through the ones above.
    QVariant FontDateColorVariant() const;
    QVariant FontCnDateColorVariant() const;
    QVariant ColorTitleWeekLineVariant() const;
    QVariant ColorTitleWeekEndVariant() const;
    QVariant ColorTitleWeekVariant() const;
    QVariant ColorCnDateVariant() const;
    QVariant ColorDateVariant() const;
    QVariant ColorHolidayVariant() const;
    QVariant ColorLunarHolDayVariant() const;
    QVariant ColorCnHolDayVariant() const;
    QVariant ColorSelectedStartVariant() const;
    QVariant ColorSelectedEndVariant() const;
    QVariant ColorSelectedFrameVariant() const;
    QVariant ColorWeekNumVariant() const;
    QVariant ColorShowFrameVariant() const;
    QVariant ColorBackYearVariant() const;
    QVariant ColorBackMonthVariant() const;
    QVariant ColorTitleTodayVariant() const;
    QVariant ColorTitleMonthVariant() const;
    QVariant ColorTitleYearVariant() const;
    QVariant ColorTitleSelectedVariant() const;
    QVariant ColorTitleConstellationVariant() const;
    QVariant ColorTitleAnimalsYearVariant() const;
    QVariant ColorVariant() const;
    QVariant DateTimeVariant() const;
    using TCustomControl::setColor;
    void setFontDateColor(const QVariant& value);
    void setFontCnDateColor(const QVariant& value);
    void setColorTitleWeekLine(const QVariant& value);
    void setColorTitleWeekEnd(const QVariant& value);
    void setColorTitleWeek(const QVariant& value);
    void setColorCnDate(const QVariant& value);
    void setColorDate(const QVariant& value);
    void setColorHoliday(const QVariant& value);
    void setColorLunarHolDay(const QVariant& value);
    void setColorCnHolDay(const QVariant& value);
    void setColorSelectedStart(const QVariant& value);
    void setColorSelectedEnd(const QVariant& value);
    void setColorSelectedFrame(const QVariant& value);
    void setColorWeekNum(const QVariant& value);
    void setColorShowFrame(const QVariant& value);
    void setColorBackYear(const QVariant& value);
    void setColorBackMonth(const QVariant& value);
    void setColorTitleToday(const QVariant& value);
    void setColorTitleMonth(const QVariant& value);
    void setColorTitleYear(const QVariant& value);
    void setColorTitleSelected(const QVariant& value);
    void setColorTitleConstellation(const QVariant& value);
    void setColorTitleAnimalsYear(const QVariant& value);
    void setColor(const QVariant& value);
    void setDateTime(const QVariant& value);

    // Published events; each is raised only when assigned, with the control as Sender.
    TNotifyEvent OnChange;                 // at the end of every month refill
    TNotifyEvent OnDateSelect;             // a grid click with the pointer over the current cell
    TNotifyEvent OnDateClick;              // a pressed-mouse selection changed the date
    TDrawDateCellEvent OnDrawDateCell;     // before a day cell's upper line is drawn
    TDrawDateCellEvent OnDrawCnDateCell;   // before a day cell's lower line is drawn

protected:
    void CreateWnd() override;
    void Paint() override;
    void WMSize() override;
    void CMFontChanged() override;
    void CMMouseLeave() override;

private:
    friend struct TChnCalendarProbe;   // the tests' window on the internals (tests/calendar_qt)

    // Construction, one step each.
    void CreateBitmaps();
    void CreateDayGrid();
    void CreateTitleLabels();
    void CreateUpDowns();
    void CreateFonts();

    // Refreshes. A property write names the one it needs (see the property writes).
    enum TRefresh {
        rfNone,       // read at the grid's next repaint, or not drawn at all
        rfGrid,       // an immediate repaint of the day grid
        rfBackdrop,   // the backdrop rendered anew, then the whole control invalidated
        rfRecords,    // the month refilled (which renders and repaints in turn)
    };
    template <typename Field, typename Value>
    void Store(Field& field, const Value& value, TRefresh refresh);
    void ApplyRefresh(TRefresh refresh);
    void RepaintGrid();         // immediate repaint of FDayGrid
    void InvalidateControl();   // later repaint of the whole control
    void RenderBackgroundUnlessLoading();
    void Loaded() override;     // renders the backdrop put off while loading
    void RefillUnlessDesigning();
    bool IsLoading() const { return ComponentState().testFlag(csLoading); }
    bool IsDesigning() const { return ComponentState().testFlag(csDesigning); }
    void UpdateLayout();
    void FitDateInfoLabel();
    void MatchScreenPixels();

    // Date model and month grid.
    void FillMonth();
    void FillWeekNumbers(const chncalendar::calendar::month_model::Month& Shown);
    void FillDayRecords(const chncalendar::calendar::month_model::Month& Shown);
    void FillOneDay(const chncalendar::calendar::month_model::MonthCell& Day, int Record,
                    const std::string& Constellation);
    TColor LowerLineColor(chncalendar::calendar::TDayCellTextKind Kind) const;
    void MoveCurrentCellTo(int Record);
    void SetDateKeepingDay(int Year, int Month, int Day);

    // Navigation.
    void GridSelectCell(QObject* Sender, int col, int row, bool& CanSelect);
    void GridMouseDown(QObject* Sender);
    void GridClick(QObject* Sender);
    void MonthUpDownClick(QObject* Sender);
    void YearUpDownClick(QObject* Sender);
    void MonthItemClick(QObject* Sender);
    void YearItemClick(QObject* Sender);
    void TodayClick(QObject* Sender);
    void MonthLabelClick(QObject* Sender);
    void YearLabelClick(QObject* Sender);

    // Menus.
    void BuildMenus();
    void BuildMonthMenu();
    void BuildYearMenu();
    TMenuItem* AddMenuItem(TPopupMenu* Menu, TMenuItem* Parent, const QString& Caption, const QString& Name,
                           int Tag, TNotifyEvent OnClick);

    // Drawing (cells and backdrop).
    void GridDrawCell(QObject* Sender, int col, int row, QRect Rect, TGridDrawState State);
    void DrawHeaderCell(TCanvas& Canvas, int col, const QRect& Rect);
    void DrawWeekNumberCell(TCanvas& Canvas, int row, const QRect& Rect);
    void DrawDayColumnCell(TCanvas& Canvas, int col, int row, const QRect& Rect, TGridDrawState State);
    void DrawDayCell(TCanvas& Canvas, int Cell, const QRect& Rect, bool Selected, bool Highlighted);
    void DrawInfoCell(TCanvas& Canvas, int Cell, const QRect& Rect);
    static void WeekDayCaption(int Column, bool Long, QString& Text);
    void RenderBackground();

    // Child controls and menus (owned through Qt's parent chain).
    TDrawGrid* FDayGrid = nullptr;
    TLabel* FTodayLabel = nullptr;
    TLabel* FMonthLabel = nullptr;
    TLabel* FMonthUnitLabel = nullptr;
    TLabel* FYearLabel = nullptr;
    TLabel* FYearUnitLabel = nullptr;
    TLabel* FDateInfoLabel = nullptr;
    TUpDown* FMonthUpDown = nullptr;
    TUpDown* FYearUpDown = nullptr;
    TPopupMenu* FMonthMenu = nullptr;
    TPopupMenu* FYearMenu = nullptr;

    // Owned objects.
    std::unique_ptr<TBitmap> FCellBitmap;     // one grid cell is composed in it
    std::unique_ptr<TBitmap> FBackBitmap;     // the backdrop of the whole control
    std::unique_ptr<TBitmap> FPictureBitmap;  // the background picture laid out for blending

    bool FMousePressed = false;   // a press on the grid since the pointer last left
    bool FBackgroundPending = false; // a render was put off while loading

    // Index 0 unused: FDays[i] is record i (1..42), FWeekNums[r] the text of day row r (1..6).
    std::array<TcnDateInf, kDayCellCount + 1> FDays{};
    std::array<QString, kWeekRowCount + 1> FWeekNums{};

    // Property fields.
    bool FShowTitle = false;
    bool FShowWeekNum = false;
    bool FShowFrame = true;
    bool FShowBackYearMonth = true;
    bool FShowWeekNumLine = true;
    bool FHideSelection = false;
    QFont FFontDate;
    TColor FFontDateColor = clWindowText;
    int FFontDateCharset = 1;
    QFont FFontCnDate;
    TColor FFontCnDateColor = 0xEEEEEE;
    int FFontCnDateCharset = 134;
    TColor FColorTitleWeekLine = 0xC5C5C5;
    TColor FColorTitleWeekEnd = clRed;
    TColor FColorTitleWeek = 0x4F4F4F;
    TColor FColorCnDate = clGreen;
    TColor FColorDate = 0x4F4F4F;
    TColor FColorHoliday = 0x0080FF;
    TColor FColorLunarHolDay = 0xFF5353;
    TColor FColorCnHolDay = 0x0080FF;
    TColor FColorSelectedStart = 0x53AE00;
    TColor FColorSelectedEnd = 0x65D500;
    TColor FColorSelectedFrame = 0x469300;
    TColor FColorWeekNum = clGray;
    TColor FColorShowFrame = clGray;
    TColor FColorBackYear = 0xDDE8FF;
    TColor FColorBackMonth = 0xEBEBEB;
    TColor FColorTitleConstellation = clBlack;
    TColor FColorTitleAnimalsYear = clBlack;
    TDateTime FDateTime = 0;
    QString FCnDate;
    QString FCnMonth;
    QString FCnDay;
    TPicture FBackGround;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    std::uint8_t FAlphaBlend = 50;
    bool FParentBiDiMode = true;
    bool FParentBackground = true;
    bool FParentColor = false;
    bool FParentCtl3D = true;
    bool FParentFont = true;
    bool FParentShowHint = true;
    bool FShowHint = false;

    // How often the costly refreshes ran; only the tests read it (through
    // TChnCalendarProbe), to see that loading and resizing render no more than needed.
    struct TRefreshCounts {
        int RenderBackground = 0;
        int Invalidate = 0;
    };
    TRefreshCounts FRefreshCounts;
};

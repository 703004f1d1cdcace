// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "AppResources.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <array>

#include "platform/qt/ComboBoxItems.h"
#include "platform/qt/DesignPixels.h"
#include "platform/qt/OpenUrl.h"
#include "platform/qt/ScreenFit.h"

using chncalendar::app::LoadAppResources;
using chncalendar::app::ProgramIcon;
using chncalendar::platform::AppendComboItems;
using chncalendar::platform::FitToScreen;
using chncalendar::platform::OpenWebAddress;
using chncalendar::platform::UseDesignPixelSizes;

TForm1* Form1 = nullptr;

namespace {

using TradeNames = std::array<const char*, 10>;

const TradeNames TwoCharacterNames = {"通软", "智通", "天网", "思达", "科讯",
                                      "三科", "众成", "金图", "拓宇", "龙天"};
const TradeNames ThreeCharacterNames = {"科讯通", "飞腾达", "华天宝", "通达士", "拓新天",
                                        "中兴盛", "天地成", "易通网", "晨光微", "德恩普"};
// "三腾达飞 " keeps its trailing blank: its proposal has a blank before the suffix.
const TradeNames FourCharacterNames = {"恒通文达", "通达天地", "中讯通博", "汇拓新天", "三腾达飞 ",
                                       "海天高拓", "思特佳图", "国华泰安", "高科中新", "中佳天达"};

// The start button's state is its caption: "开始起名" (stored in the form) until
// the first press, then this.
const QString NextGroupCaption = QStringLiteral("下一组");

// The length box is editable, so its whole text decides, not a list position:
// anything that is not exactly "二字" or "三字" gives the four-character names.
const TradeNames& TradeNamesFor(const QString& lengthText)
{
    if (lengthText == QStringLiteral("二字"))
        return TwoCharacterNames;
    if (lengthText == QStringLiteral("三字"))
        return ThreeCharacterNames;
    return FourCharacterNames;
}

QString ClosingLine() { return QStringLiteral("更多好名字，请登录瑞枫苑") + HomeAddress(); }

}  // namespace

QString HomeAddress() { return QStringLiteral("http://") + QString::fromUtf8(WebsiteHost); }

QString NamingPageAddress() { return HomeAddress() + QStringLiteral("/qm/gongsi.php?gsqm"); }

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    LoadAppResources();  // the banner and the icon
    setupUi(this);
    setWindowIcon(ProgramIcon());   // the form's own icon, the program's
    // uic keeps only the size of a form's stored geometry; the stored screen
    // position is applied here.
    move(359, 160);
    UseDesignPixelSizes(*this);
    // The labels size themselves to their captions.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
    designSize_ = size();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        designPlaces_.append({control, control->pos()});
    // The stored place is for a screen of 96 dpi at 1x; on this one the window may reach
    // past an edge.
    FitToScreen(*this);
    FormCreate();
}

void TForm1::FormCreate()
{
    AppendComboItems(*ComboBox1, {QStringLiteral("二字"), QStringLiteral("三字"), QStringLiteral("四字")});
    AppendComboItems(*ComboBox2, {QStringLiteral("种植业"), QStringLiteral("木材"), QStringLiteral("电脑与软件"),
                                  QStringLiteral("家具"), QStringLiteral("花店"), QStringLiteral("园艺业"),
                                  QStringLiteral("文化教育"), QStringLiteral("百货"), QStringLiteral("中介咨询")});
}

void TForm1::FlatButton1Click()
{
    if (FlatButton1->Caption() == NextGroupCaption) {
        OpenWebAddress(this, NamingPageAddress());
        close();
        return;
    }
    // Prefix and suffix exactly as typed: nothing trimmed, checked or limited.
    const QString prefix = Edit1->text();
    const QString suffix = Edit2->text();
    ListBox1->clear();
    for (const char* name : TradeNamesFor(ComboBox1->currentText()))
        ListBox1->addItem(prefix + QString::fromUtf8(name) + suffix);
    ListBox1->addItem(ClosingLine());
    FlatButton1->setCaption(NextGroupCaption);
}

void TForm1::Image1Click() { OpenWebAddress(this, NamingPageAddress()); }

void TForm1::FlatButton3Click() { OpenWebAddress(this, NamingPageAddress()); }

void TForm1::resizeEvent(QResizeEvent* event)
{
    const QSize spare = (size() - designSize_).expandedTo(QSize(0, 0));
    const QPoint offset(spare.width() / 2, spare.height() / 2);
    for (const auto& [control, place] : designPlaces_) control->move(place + offset);
    QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The loop stops once the current handler has returned. exit() rather than
    // quit(): quit() would first close the other windows, running their close
    // handlers, which must not happen when the program ends.
    QCoreApplication::exit(0);
}

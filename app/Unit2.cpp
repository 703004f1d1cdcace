// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include <QCloseEvent>

#include "Unit1.h"
#include "platform/qt/ControlBase.h"
#include "platform/qt/DesignPixels.h"

using chncalendar::platform::UseDesignPixelSizes;

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    {
        // The stored properties are applied while the form loads: the calendar's
        // stored ShowTitle lays it out, which creates its window on the spot (menus,
        // today's date); the stored DateTime, applied later, is the date that stays.
        TLoadingScope loading;
        setupUi(this);
    }
    // uic keeps only the size of a form's stored geometry; the stored screen
    // position is applied here.
    move(333, 114);
    UseDesignPixelSizes(*this);
}

void TForm2::FormClose(QObject*, TCloseAction&)
{
    // Closing the calendar window brings the name window back; the calendar window
    // then hides like any window that is not the main one.
    if (Form1 == nullptr)
        return;
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    TCloseAction Action = caHide;
    emit OnClose(this, Action);
    switch (Action) {
    case caNone:
        event->ignore();
        break;
    case caMinimize:
        event->ignore();
        showMinimized();
        break;
    case caHide:
    case caFree:
        event->accept();
        break;
    }
}

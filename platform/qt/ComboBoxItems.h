// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// Appends entries to a combo box's drop-down list without touching the text in its
// edit field, as the form framework's Items.Add does: a box stored with the text
// "电脑与软件" still shows it after its list is filled. The entry equal to that text,
// if any, becomes the current one.
#include <QStringList>

class QComboBox;

namespace chncalendar::platform {

void AppendComboItems(QComboBox& box, const QStringList& items);

}  // namespace chncalendar::platform

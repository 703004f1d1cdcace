// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/ComboBoxItems.h"

#include <QComboBox>

namespace chncalendar::platform {

void AppendComboItems(QComboBox& box, const QStringList& items)
{
    const QString text = box.currentText();
    box.addItems(items);
    box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (box.isEditable())
        box.setEditText(text);
}

}  // namespace chncalendar::platform

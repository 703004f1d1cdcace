// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// The era of a year before 1949 ("[明]孝宗 朱祐樘 弘治元年"), else empty.
// A row that continues an era begun before its start year counts its years on.
std::string GetEraText(int year);

// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Field index (from 1) of text split at separator, trimmed of blanks and control
// characters; empty when there is no such field. An empty separator occurs nowhere,
// so the whole text is field 1.
std::string GetField(const std::string& text, const std::string& separator, int index);

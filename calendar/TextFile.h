// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#pragma once
// A small text file a user names (a file of holiday notices), read whole but never
// more than a bound: a device or a pipe that never ends (/dev/zero) is cut off there
// rather than filling the memory, and what cannot be read says why.
#include <cstddef>
#include <string>

namespace chncalendar::calendar::text_file {

// True and the file's bytes in `text` for a readable file of at most `maxBytes` bytes
// (path in UTF-8). Otherwise false and a one-line `error`, the path quoted:
//   cannot read "PATH": no such file or folder   (or: it is a folder, permission
//                                                denied, the system's reason)
//   "PATH" is larger than 4 MB                    (maxBytes in MB, or in bytes)
// `text` is left as it was then.
bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace chncalendar::calendar::text_file

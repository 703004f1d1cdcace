#pragma once
// Maps the Windows face names the forms store ("黑体", "宋体", "MS Sans Serif",
// "Arial", "Arial Black") to the fonts a Debian desktop has. Call once, after the
// QApplication exists and before the first window is built.
void InstallFontSubstitutions();

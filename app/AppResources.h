#pragma once
// The programs' resources (the banner and the icon, app/qiming.qrc) live in the
// app_forms static library, which links them in only when asked: this asks, once.
void LoadAppResources();

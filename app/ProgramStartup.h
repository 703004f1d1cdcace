#pragma once
// What both programs do once their QApplication exists and before any window is
// built: the Windows face names mapped to installed fonts, the resources (banner,
// icon) loaded, and the program's icon set for windows without one of their own.
void PrepareApplication();

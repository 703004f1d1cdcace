#include "AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE only works outside any namespace.
static void InitQimingResources() { Q_INIT_RESOURCE(qiming); }

void LoadAppResources()
{
    static const bool loaded = (InitQimingResources(), true);
    (void)loaded;
}

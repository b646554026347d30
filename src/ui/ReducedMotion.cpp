/*
 * Without a loaded user the setting counts as off.
 */
#include "ui/ReducedMotion.h"

#include "core/RuntimeDB.h"

bool ReducedMotion::On()
{
    return RuntimeDB::localUser && RuntimeDB::localUser->Settings.reducedMotion;
}

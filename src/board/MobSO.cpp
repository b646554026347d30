/*
 * Joins the family and tier names, without a separator, into the id.
 */
#include "board/MobSO.h"

#include "core/EnumExtensions.h"

std::string MobSO::id() const
{
    std::string text(EnumExtensions::GetName(MobType));
    text += EnumExtensions::GetName(MobTier);
    return text;
}

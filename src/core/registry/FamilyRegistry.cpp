/*
 * Supplies the built-in mob families with their names and particle tints.
 */
#include "core/registry/FamilyRegistry.h"

std::vector<FamilyRow> FamilyRow::BuiltIn()
{
    // Row order sets the index each family gets from IndexOf. A row written without a tint would
    // get 1 in all four parts.
    return {
        {MobType::Slime, "Slime", {0.43f, 0.78f, 0.35f, 1}},
        {MobType::Zombie, "Zombie", {0.27f, 0.55f, 0.43f, 1}},
        {MobType::Skeleton, "Skeleton", {0.88f, 0.86f, 0.78f, 1}},
        {MobType::Spider, "Spider", {0.67f, 0.16f, 0.2f, 1}},
        {MobType::Creeper, "Creeper", {0.24f, 0.86f, 0.24f, 1}},
        {MobType::Ember, "Ember", {0.98f, 0.55f, 0.12f, 1}},
        {MobType::Vex, "Vex", {0.59f, 0.78f, 0.98f, 1}},
        {MobType::Ender, "Ender", {0.67f, 0.27f, 0.86f, 1}},
        {MobType::Stray, "Stray", {0.63f, 0.82f, 0.84f, 1}},
    };
}

/*
 * Reads two lists of amounts from JSON text into a new database, checking each entry and reporting
 * a bad one under a name such as maxCoinsList[2].
 */
#include "economy/OfflineEarningDatabase.h"

#include "core/CatalogueReader.h"

#include <limits>

namespace {
std::vector<double> ReadAmounts(const CatalogueReader& reader, const CatalogueReader::Json& root, const char* key)
{
    std::vector<double> amounts;
    const auto& list = reader.Array(root, key, "top level");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = std::string(key) + "[" + std::to_string(i) + "]";
        // Checked before get, so that the error names the entry.
        if (!list[i].is_number()) reader.Fail(entry, "must be a number");
        const double amount = list[i].get<double>();
        // Written as a negation because a comparison with NaN is false, so NaN fails too; the
        // second test refuses infinity, and zero passes.
        if (!(amount >= 0) || amount > std::numeric_limits<double>::max())
            reader.Fail(entry, "must be a finite amount, not negative");
        amounts.push_back(amount);
    }
    return amounts;
}
} // namespace

std::shared_ptr<OfflineEarningDatabase> OfflineEarningDatabase::FromJsonText(const std::string& text,
                                                                             const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Returned only after both lists are read, so a throw leaves no half-filled database behind.
    auto database = std::make_shared<OfflineEarningDatabase>();
    database->maxCoinsList = ReadAmounts(reader, root, "maxCoinsList");
    database->maxGemsList = ReadAmounts(reader, root, "maxGemsList");
    return database;
}

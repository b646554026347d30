#pragma once
#include "core/EnumEntry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one table of a kind of content (families, potions, rooms, resources). `Row` gives the built-in rows
// (`BuiltIn()`) and the enumeration's members that are no content (`kBefore`, `kAfter`: None, Loading,
// ...); everything that lists the kind walks `Rows()` in order, and the enumeration's names come from
// here too, so a row added is known to the catalogue readers, the save reader and the scene alike.
template <class Row> class ContentRegistry {
public:
    using Key = decltype(Row::value);

    static std::span<const Row> Rows() { return State().rows; }
    static size_t Count() { return State().rows.size(); }
    static const Row& At(size_t index) { return State().rows.at(index); }
    static const Row* Find(Key value)
    {
        const auto index = IndexOf(value);
        return index ? &State().rows[*index] : nullptr;
    }
    static bool Contains(Key value) { return IndexOf(value).has_value(); }
    // The row's place in the table (a room's place in the row of rooms, for instance).
    static std::optional<size_t> IndexOf(Key value)
    {
        const auto& rows = State().rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].value == value) return i;
        return std::nullopt;
    }
    // The name art, catalogues and texts use; empty for a value without a row.
    static std::string_view Name(Key value)
    {
        const Row* row = Find(value);
        return row ? std::string_view(row->name) : std::string_view{};
    }
    // The highest value of a row, for lists indexed by value.
    static Key MaxValue()
    {
        const auto& rows = State().rows;
        return std::max_element(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value < b.value; })
            ->value;
    }
    // The enumeration's declared members: kBefore, the rows, kAfter.
    static std::span<const EnumEntry<Key>> EnumEntries() { return State().entries; }

    // A row added for the object's lifetime: how tests show that one row is all a new entry needs.
    class ExtraRow {
    public:
        explicit ExtraRow(Row row) : value_(row.value)
        {
            State().rows.push_back(std::move(row));
            State().Rebuild();
        }
        ~ExtraRow()
        {
            auto& rows = State().rows;
            rows.erase(std::remove_if(rows.begin(), rows.end(), [this](const Row& r) { return r.value == value_; }),
                       rows.end());
            State().Rebuild();
        }
        ExtraRow(const ExtraRow&) = delete;
        ExtraRow& operator=(const ExtraRow&) = delete;

    private:
        Key value_;
    };

private:
    struct Table {
        std::vector<Row> rows;
        std::vector<EnumEntry<Key>> entries;
        void Rebuild()
        {
            entries.assign(Row::kBefore.begin(), Row::kBefore.end());
            for (const Row& row : rows) entries.push_back({row.value, row.name});
            entries.insert(entries.end(), Row::kAfter.begin(), Row::kAfter.end());
        }
    };
    static Table& State()
    {
        static Table table = [] {
            Table t{Row::BuiltIn(), {}};
            t.Rebuild();
            return t;
        }();
        return table;
    }
};

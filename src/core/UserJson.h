#pragma once
#include "core/JsonReadReport.h"

#include <string>
#include <string_view>

struct User;

// The save text of the player record, shared by the local save and the cloud copy.
//
// Writing: one compact JSON object, members in saved order, enumerations as integers, observable values
// as {"_value":...}, doubles and floats in a form that reads back to the same value. Every character
// above 127 is escaped as \uXXXX, so the text is plain ASCII; bytes that are not UTF-8 become \ufffd.
// An infinite amount is written as the largest finite one of its type; a NaN as null.
//
// Reading never throws and always gives a usable record: members are matched by key, a missing key
// keeps the fresh value, unknown keys are skipped, a present list replaces the fresh one, and a member of
// the wrong type (or a number beyond its range, 1e400 for a double) keeps its fresh value. Text that is not
// a JSON object gives a fresh record and says so in the report.
class UserJson {
public:
    static std::string Write(const User& user);
    static User Read(std::string_view text, JsonReadReport& report);
    static User Read(std::string_view text);
};

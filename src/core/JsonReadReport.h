#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// What reading a record text found besides plain values.
//
// A member present as JSON null "holds no value". The reader does not invent a second state for the
// record's members: every member always holds a value (the fresh one, when the text had null there) and
// the null is reported here instead, by its path. The repair pass (RuntimeDB::ProcessNullFields)
// consumes this report for the members it knows how to repair (a null "userName" becomes "Test");
// any other null simply keeps the fresh value.
//
// Paths are the keys from the root joined with '.', list entries as [i]:
// "userName", "userProgress.TransitionCells", "userProgress.MobCells[2].Mob".
struct JsonReadReport {
    enum class Status {
        Read,        // the text was a JSON object and has been read
        NotJson,     // the text is not JSON; nothing was read
        NotAnObject, // valid JSON, but not an object; nothing was read
    };

    Status status = Status::Read;
    std::string error; // why the text could not be read

    // Members present as null: they hold their fresh value. List entries that were null were left out.
    std::vector<std::string> nullMembers;
    // Members present with a value they cannot hold (another type, a number out of their range, an
    // undeclared enumeration value): they hold their fresh value. Such list entries were left out.
    std::vector<std::string> mismatchedMembers;

    bool Readable() const { return status == Status::Read; }
    bool IsNull(std::string_view path) const
    {
        return std::find(nullMembers.begin(), nullMembers.end(), path) != nullMembers.end();
    }
    bool IsMismatched(std::string_view path) const
    {
        return std::find(mismatchedMembers.begin(), mismatchedMembers.end(), path) != mismatchedMembers.end();
    }
};

#pragma once
#include <string>

// The description beside a cloud copy: "Last save : " and the local date and time of the save, then
// " on " and the name of the computer that wrote it when that is known.
class CloudSaveDescription {
public:
    static constexpr const char* kPrefix = "Last save : ";

    std::string savedAt; // local date and time; empty when the description names none
    std::string device;  // empty when unknown (a copy written before devices were named)

    // A computer's name is shown as read up to its first control character and at most this long.
    static constexpr size_t kMaxDeviceBytes = 64;

    static std::string Write(const std::string& savedAt, const std::string& device);
    static CloudSaveDescription Read(const std::string& description);
};

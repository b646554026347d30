#pragma once
#include <stdexcept>

// The interface font is not installed where we looked; the message says where and what to install.
class FontNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

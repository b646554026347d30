#pragma once
#include <cstdint>
#include <utility>

// Ends a registration in a registry of the engine's when it goes: moved, never copied. The registry
// hands it an id and the function that forgets that id.
class RegistrationHandle {
public:
    using Forget = void (*)(uint64_t id);

    RegistrationHandle() = default;
    RegistrationHandle(uint64_t id, Forget forget) : id_(id), forget_(forget) {}
    RegistrationHandle(RegistrationHandle&& other) noexcept : id_(std::exchange(other.id_, 0)), forget_(other.forget_)
    {
    }
    RegistrationHandle& operator=(RegistrationHandle&& other) noexcept
    {
        if (this != &other) {
            Release();
            id_ = std::exchange(other.id_, 0);
            forget_ = other.forget_;
        }
        return *this;
    }
    RegistrationHandle(const RegistrationHandle&) = delete;
    RegistrationHandle& operator=(const RegistrationHandle&) = delete;
    ~RegistrationHandle() { Release(); }

    void Release()
    {
        if (id_ == 0) return;
        forget_(std::exchange(id_, 0));
    }

private:
    uint64_t id_ = 0;
    Forget forget_ = nullptr;
};

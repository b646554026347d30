#pragma once
#include <functional>
#include <utility>

// An observable value: every assignment through SetValue stores the value and then calls the single
// listener, even when the value did not change. Only `_value` is saved.
//
// The listener belongs to the object it was set on, not to the value: copying or moving a SmartValue
// carries the value only, so a copy starts without a listener and an assigned-to SmartValue keeps its own
// (assignment between SmartValues does not call it; that is a record copy, not a player-visible change).
template <class T> class SmartValue {
public:
    using Listener = std::function<void()>;

    T _value{};

    SmartValue() = default;
    explicit SmartValue(T value) : _value(std::move(value)) {}
    SmartValue(const SmartValue& other) : _value(other._value) {}
    SmartValue(SmartValue&& other) noexcept : _value(std::move(other._value)) {}
    SmartValue& operator=(const SmartValue& other)
    {
        _value = other._value;
        return *this;
    }
    SmartValue& operator=(SmartValue&& other) noexcept
    {
        _value = std::move(other._value);
        return *this;
    }

    const T& Value() const { return _value; }
    void SetValue(T value)
    {
        _value = std::move(value);
        if (onValueChange_) {
            Listener keep = onValueChange_; // the listener may replace itself
            keep();
        }
    }

    // Replaces the listener; an empty function clears it.
    void OnValueChange(Listener listener) { onValueChange_ = std::move(listener); }
    bool HasListener() const { return static_cast<bool>(onValueChange_); }

    bool operator==(const SmartValue& other) const { return _value == other._value; }

private:
    Listener onValueChange_;
};

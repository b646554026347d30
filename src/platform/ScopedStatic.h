#pragma once
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

// How long a piece of static state lasts. Scene state (the main scene's events and single objects) goes
// when its scene is torn down; run state (the record, its switches, the published catalogues, the
// loading scene's services) goes when a run starts or ends. Process-wide settings are plain statics.
enum class StaticLifetime { Scene, Run };

// Every scoped static registers itself here on definition, so none can be left out of a reset.
class ScopedStatics {
public:
    using ResetFunction = void (*)(void* holder);

    // The active scene has been torn down: its statics go back to how they were defined. The scene
    // manager calls it between destroying one scene and building the next.
    static void EndScene();
    // A run starts or ends (tests, tools that play many sessions): scene and run statics alike.
    static void ResetAll();
    // How many statics of the lifetime are registered now.
    static size_t Count(StaticLifetime lifetime);

    static void Add(StaticLifetime lifetime, void* holder, ResetFunction reset);
    static void Remove(void* holder);

private:
    static void Reset(bool scenesOnly);
};

namespace detail {
// Events and handler slots are emptied; anything else is given back its first value.
template <class T>
concept ClearedByClear = requires(T& t)
{
    t.Clear();
};

struct NoInitial {
    explicit NoInitial(const auto&) {}
};
template <class T>
using InitialCopy = std::conditional_t<ClearedByClear<T> || !std::is_copy_assignable_v<T>, NoInitial, T>;

template <class T> void ResetValue(T& value, const InitialCopy<T>& initial)
{
    if constexpr (ClearedByClear<T>)
        value.Clear();
    else if constexpr (std::is_same_v<InitialCopy<T>, T>)
        value = initial;
    else
        value = T{};
}
} // namespace detail

// A static of a class type that is put back by ScopedStatics: it is a T (every member of T works on it as
// before) that registers itself when defined. Declare as
// `static inline SceneScoped<Event<int>> onThing;` or `static inline RunScoped<std::string> name{"x"};`.
template <class T, StaticLifetime L, bool = std::is_class_v<T>> class ScopedStatic : public T {
public:
    ScopedStatic() : initial_(static_cast<const T&>(*this)) { ScopedStatics::Add(L, this, &ResetHolder); }
    template <class First, class... More>
    requires std::constructible_from<T, First, More...>
    explicit ScopedStatic(First&& first, More&&... more)
        : T(std::forward<First>(first), std::forward<More>(more)...), initial_(static_cast<const T&>(*this))
    {
        ScopedStatics::Add(L, this, &ResetHolder);
    }
    ~ScopedStatic() { ScopedStatics::Remove(this); }
    ScopedStatic(const ScopedStatic&) = delete;
    ScopedStatic& operator=(const ScopedStatic&) = delete;
    using T::operator=;

private:
    static void ResetHolder(void* holder)
    {
        auto* self = static_cast<ScopedStatic*>(holder);
        detail::ResetValue<T>(*self, self->initial_);
    }
    [[no_unique_address]] detail::InitialCopy<T> initial_;
};

// The same for a plain value (a flag, a count, an enumeration, a pointer): reads and writes as a T.
template <class T, StaticLifetime L> class ScopedStatic<T, L, false> {
public:
    explicit ScopedStatic(T initial = T{}) : value_(initial), initial_(initial)
    {
        ScopedStatics::Add(L, this, &ResetHolder);
    }
    ~ScopedStatic() { ScopedStatics::Remove(this); }
    ScopedStatic(const ScopedStatic&) = delete;
    ScopedStatic& operator=(const ScopedStatic&) = delete;

    ScopedStatic& operator=(T value)
    {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    // static_cast<int>(room) and the like, as on the value itself.
    template <class U>
    requires(!std::same_as<U, T> && requires(T t) { static_cast<U>(t); }) explicit operator U() const
    {
        return static_cast<U>(value_);
    }
    T operator->() const requires std::is_pointer_v<T> { return value_; }
    ScopedStatic& operator+=(T step) requires std::is_arithmetic_v<T>
    {
        value_ += step;
        return *this;
    }
    ScopedStatic& operator-=(T step) requires std::is_arithmetic_v<T>
    {
        value_ -= step;
        return *this;
    }

private:
    static void ResetHolder(void* holder)
    {
        auto* self = static_cast<ScopedStatic*>(holder);
        self->value_ = self->initial_;
    }
    T value_;
    T initial_;
};

template <class T> using SceneScoped = ScopedStatic<T, StaticLifetime::Scene>;
template <class T> using RunScoped = ScopedStatic<T, StaticLifetime::Run>;

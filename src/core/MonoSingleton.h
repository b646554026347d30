#pragma once
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

// Base of a component that must exist once and may be asked for before any scene object registered
// itself: the first use finds one in the loaded scenes or creates one. Duplicates are not destroyed.
template <class T> class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        if (!instance_) instance_ = Engine::Current().FindObjectOfType<T>(true);
        if (!instance_) instance_ = &GameObject::Create(TypeName()).AddComponent<T>();
        return *instance_;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    static std::string TypeName()
    {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        return name;
    }

private:
    static inline RunScoped<Ref<T>> instance_;
};

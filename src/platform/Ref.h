#pragma once
#include <memory>

// Lifetime flag shared with weak references; cleared when the object is really destroyed.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive_ = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    std::shared_ptr<bool> Share() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// A reference to a scene object or component that reads as empty once the target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), alive_(p ? p->Life().Share() : nullptr) {}
    template <class U> Ref(const Ref<U>& o) : ptr_(o.get()), alive_(o.get() ? o.get()->Life().Share() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

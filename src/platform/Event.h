#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detail {
// Shared so a subscription can outlive its event without dangling.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
} // namespace detail

// Ends its listener when destroyed or on Unsubscribe(); movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept
    {
        if (this != &o) {
            Unsubscribe();
            core_ = std::move(o.core_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe()
    {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Remove(id_);
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !core_.expired(); }
    // Keeps the listener for the life of the event.
    void Release() { id_ = 0; }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

// Multicast notification. Listeners may subscribe or unsubscribe (themselves or others) while it is raised:
// a listener removed during a raise is not called afterwards, one added during a raise waits for the next.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        uint64_t id = ++core_->nextId;
        core_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(core_, id);
    }
    // For listeners that live as long as the event (or are removed with Clear).
    void AddListener(Handler handler) { Subscribe(std::move(handler)).Release(); }
    void Unsubscribe(Subscription& s) { s.Unsubscribe(); }

    void Raise(Args... args)
    {
        auto keep = core_;
        std::vector<Entry> snapshot = keep->entries;
        for (auto& e : snapshot) {
            if (!keep->IsLive(e.id)) continue;
            (*e.handler)(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    bool HasListeners() const { return !core_->entries.empty(); }
    size_t ListenerCount() const { return core_->entries.size(); }
    void Clear() { core_->entries.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Core : detail::EventCore {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        void Remove(uint64_t id) override
        {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->id == id) {
                    entries.erase(it);
                    return;
                }
        }
        bool IsLive(uint64_t id) const
        {
            for (auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<Core> core_;
};

// Holds exactly one action: setting it replaces whatever was there ("replace the handler").
template <class... Args> class HandlerSlot {
public:
    using Handler = std::function<void(Args...)>;
    void Set(Handler h) { handler_ = std::move(h); }
    void Clear() { handler_ = nullptr; }
    bool IsSet() const { return static_cast<bool>(handler_); }
    explicit operator bool() const { return IsSet(); }
    // Calls the action if there is one; returns whether it ran.
    bool Invoke(Args... args) const
    {
        if (!handler_) return false;
        Handler copy = handler_; // the action may replace itself
        copy(args...);
        return true;
    }

private:
    Handler handler_;
};

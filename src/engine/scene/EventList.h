#pragma once
// An ordered list of handlers, each a target object and one of its operations.
// Subscribe appends; unsubscribe removes the last equal entry; a raise walks the
// list as it stood when the raise began.
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

namespace mr {

template <class... Args>
class EventList {
public:
    template <class T>
    void Subscribe(T* target, void (T::*operation)(Args...)) {
        handlers.push_back({Key::Of(target, operation), [target, operation](Args... a) { (target->*operation)(a...); }});
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*operation)(Args...)) {
        Key k = Key::Of(target, operation);
        for (size_t i = handlers.size(); i-- > 0;)
            if (handlers[i].key == k) {
                handlers.erase(handlers.begin() + long(i));
                return;
            }
    }
    // Calls every handler of the list as it is now, in order.
    void Raise(Args... args) const {
        std::vector<Entry> snapshot = handlers;
        for (auto& h : snapshot) h.call(args...);
    }
    size_t size() const { return handlers.size(); }
    // Entries equal to this handler.
    template <class T>
    size_t Count(T* target, void (T::*operation)(Args...)) const {
        Key k = Key::Of(target, operation);
        size_t n = 0;
        for (auto& h : handlers) n += h.key == k;
        return n;
    }

private:
    // Identity of a handler: its target, its class and the operation's bits.
    struct Key {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 32> bits{};
        template <class T, class F>
        static Key Of(T* target, F operation) {
            static_assert(sizeof(F) <= 32, "operation pointer too large");
            Key k{target, typeid(T), {}};
            std::memcpy(k.bits.data(), &operation, sizeof(F));
            return k;
        }
        bool operator==(const Key& o) const { return target == o.target && type == o.type && bits == o.bits; }
    };
    struct Entry {
        Key key;
        std::function<void(Args...)> call;
    };
    std::vector<Entry> handlers;
};

}  // namespace mr

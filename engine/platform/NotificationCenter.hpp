// Named broadcasts inside the engine: whoever cares registers an observer for a name, and a
// post calls every observer of that name with an optional object. The centre owns its
// observers' callbacks; the owner pointer is only a key for removal and is never touched.
// A posted object is retained for the length of the post, so an observer may release it.
//
// Changes during a post: a post calls the observers registered for its name when it
// starts, in the order they were added. An observer added during a post is not called by
// that post (it hears the next one); an observer removed during a post, by itself or by
// another, is not called afterwards, not even by that post. Nested posts follow the same
// rule each.
//
// The post hook, if set, sees every post before the observers do (the host stand-in records
// them). Engine-thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;
    using PostHook = std::function<void(const std::string& name, Ref* object)>;

    static NotificationCenter& instance();

    // Adding the same owner and name twice gives two observers.
    void addObserver(const void* owner, std::string name, Callback callback);
    // Removes the owner's observers of that name.
    void removeObserver(const void* owner, std::string_view name);
    // Removes every observer of the owner.
    void removeAllObservers(const void* owner);
    void post(std::string_view name, Ref* object = nullptr);

    std::size_t observerCount(std::string_view name) const;
    void setPostHook(PostHook hook) { m_hook = std::move(hook); }
    // Forgets every observer and the hook (tests, host restart).
    void clear();

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
    PostHook m_hook;
};

}  // namespace eng

#pragma once
// Checked references. Everything the engine owns (objects, components) carries a life token;
// a Handle to it reads as empty once the owner is gone, so no callback holds a dangling pointer.

#include <memory>

namespace brv {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    std::weak_ptr<const void> lifeToken() const { return token_; }

protected:
    // Makes every handle to this read as empty before the memory itself goes away.
    void endLife() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) {  // NOLINT(google-explicit-constructor): handles read like pointers
        if (target) {
            life_ = target->lifeToken();
            ptr_ = target;
        }
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return life_.expired(); }
    void reset() { *this = Handle(); }

    template <class U>
    Handle<U> cast() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<const void> life_;
    T* ptr_ = nullptr;
};

// A weak watch on any Lifetime, for code that only needs to know whether its owner lives.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Lifetime* owner) {
        if (owner) life_ = owner->lifeToken();
        bound_ = owner != nullptr;
    }
    // True while the owner lives, and always for a watch made without an owner.
    bool alive() const { return !bound_ || !life_.expired(); }

private:
    std::weak_ptr<const void> life_;
    bool bound_ = false;
};

}  // namespace brv

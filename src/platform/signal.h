#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kestrow {

// Keeps one handler hooked to a signal, for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> hooked) : hooked(std::move(hooked)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            reset();
            hooked = std::move(other.hooked);
        }
        return *this;
    }
    ~Connection() { reset(); }

    void reset() {
        if (hooked)
            *hooked = false;
        hooked.reset();
    }

private:
    std::shared_ptr<bool> hooked;
};

// The connections of one owner: `hooks += button.pressed.connect(...)`.
class Connections {
public:
    void operator+=(Connection connection) { connections.push_back(std::move(connection)); }
    void clear() { connections.clear(); }

private:
    std::vector<Connection> connections;
};

// Calls its handlers in the order in which they were hooked. A handler may hook or unhook any handler, or
// destroy the signal itself: one that is unhooked no longer runs, and a new one waits for the next emit.
template <typename... Args>
class Signal {
    struct Slot;

public:
    // The handlers hooked at one moment, for an emit that comes later: one event that reaches several
    // signals in turn reaches only the handlers that were hooked when it began.
    class Hooked {
        friend class Signal;
        std::vector<std::weak_ptr<Slot>> slots;
    };

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(std::function<void(Args...)> handler) {
        std::erase_if(slots, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>(std::move(handler));
        slots.push_back(slot);
        return Connection(std::shared_ptr<bool>(slot, &slot->hooked));
    }

    Hooked hooked() const {
        Hooked now;
        now.slots = slots;
        return now;
    }

    void emit(Args... args) const { emit(hooked(), args...); }

    static void emit(const Hooked& handlers, Args... args) {
        for (const auto& entry : handlers.slots)
            if (const auto slot = entry.lock(); slot && slot->hooked)
                slot->handler(args...);
    }

private:
    struct Slot {
        explicit Slot(std::function<void(Args...)> handler) : handler(std::move(handler)) {}
        std::function<void(Args...)> handler;
        bool hooked = true;
    };

    std::vector<std::weak_ptr<Slot>> slots;
};

} // namespace kestrow

#pragma once

#include "platform/net/reachability.h"

#include <string>

namespace kestrow {

// Asks an http or https address for its headers now and then. Any answer below 400 counts as reachable.
class HttpProbe : public Reachability {
public:
    static constexpr int SecondsBetweenProbes = 30;

    HttpProbe(Clock& clock, const std::string& address);
    ~HttpProbe() override;

private:
    std::optional<bool> poll() override;

    void* multi = nullptr;
    void* request = nullptr;
    bool underWay = false;
    std::int64_t nextProbe = 0;
};

} // namespace kestrow

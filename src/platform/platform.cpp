/*
 * Builds the game's services from what the host supplies and moves them on by one frame per
 * step().
 */
#include "platform/platform.h"

#include "platform/net/http_probe.h"
#include "platform/service/local_game_service.h"

namespace kestrow {
namespace {

std::unique_ptr<Reachability> makeMonitor(Clock& clock, const std::string& address) {
    if (address.empty())
        return std::make_unique<AlwaysReachable>(clock);
    return std::make_unique<HttpProbe>(clock, address);
}

} // namespace

// Members are built in the order the header declares them, so the clock, stage and console exist
// before the service that is handed them.
Platform::Platform(const Host& host)
    : assets(host.assets),
      device(host.device),
      console(host.console),
      addresses(host.addresses),
      random(host.seed),
      audio(assets, clock, host.speakers),
      service(std::make_unique<LocalGameService>(assets, stage, clock, console, host.saveFolder)),
      monitor(makeMonitor(clock, addresses.probe)) {}

void Platform::step() {
    // Goes first, so that what follows sees this frame's time.
    clock.advance();
    valueTweens.advance();
    slides.advance();
    audio.reportCompletions();
    stage.advanceTimelines();
    clock.everyFrame.emit();
}

} // namespace kestrow

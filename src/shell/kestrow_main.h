#pragma once

#include "platform/application.h"
#include "shell/start_up.h"

namespace kestrow {

class Shell;

// The whole game, from launch: the loading bar, the splash clips, and then the shell with its screens. Every
// host runs this one object. Destroying it is the orderly way to close, and flushes the save.
class KestrowMain : public Application {
public:
    explicit KestrowMain(const Host& host);
    ~KestrowMain() override;

    Stage& stage() override { return shared.stage; }
    void step() override { shared.step(); }
    void back() override;
    void setActive(bool active) override;
    void keepProgress() override { shared.savedata1.flush(); }

    // From the map, enters a stage of Catch Me, to which no marker leads. Throws anywhere else.
    void enterCatchMe(int stage);

    Context& context() { return shared; }

private:
    void showMenu();

    Context shared;
    Piece root;
    std::optional<ThePreloader> preloader;
    PrerollSponsors sponsors;
    std::unique_ptr<Shell> shell;
    bool isActive = true;
    Connections hooks;
};

} // namespace kestrow

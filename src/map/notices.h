#pragma once

#include "state/context.h"

namespace kestrow::map {

// What the map tells the player once, or from time to time. Two prompts follow the saved prompt count; three
// notices come up when the player returns having earned them.
class Notices {
public:
    Notices(Context& context, Node& screen);

    // Keeps the prompt that the count asks for above everything else on the screen.
    void everyFrame();
    void showEarned();
    void closeAll();

    void GotoCrowdfundingFunction() const;
    void GotoSurveyFunction() const;

private:
    void ProceedPrompt(Node& prompt, double step);
    void showOnce(const Piece& notice, bool& used);
    void RemoveNotification();

    Context& context;
    Node& screen;
    const Piece mapwelcomescreen;
    const Piece alphacrowdfundingnotice;
    const Piece badgeawardnotificationmenu;
    const Piece characterupgradenotificationmenu;
    const Piece enjoyingthegame;
    Connections hooks;
};

} // namespace kestrow::map

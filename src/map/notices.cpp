/*
 * Shows two kinds of notice over the map. MenuPromptCount steps through the two prompts:
 * everyFrame keeps the one it asks for on the screen, and pressing on moves the count along in
 * ProceedPrompt. The other three are put up by showEarned and taken down together by
 * RemoveNotification. Whatever changes here in the count, the used flags or LevelsPlayed is
 * written and flushed at once.
 */
#include "map/notices.h"

#include "map/catalogue.h"

namespace kestrow::map {
namespace {

constexpr Point CrowdfundingPlace{40, 50};
constexpr Point OutOfSight{2000, 2000};
constexpr int LevelsBetweenPrompts = 5;

} // namespace

Notices::Notices(Context& context, Node& screen)
    : context(context),
      screen(screen),
      mapwelcomescreen(context.assets.make("MapWelcomeScreen", "mapwelcomescreen")),
      alphacrowdfundingnotice(context.assets.make("AlphaCrowdfundingNotice", "alphacrowdfundingnotice")),
      badgeawardnotificationmenu(
          context.assets.make("BadgeAwardNotificationMenu", "badgeawardnotificationmenu")),
      characterupgradenotificationmenu(
          context.assets.make("CharacterUpgradeNotificationMenu", "characterupgradenotificationmenu")),
      enjoyingthegame(context.assets.make("EnjoyingTheGame", "enjoyingthegame")) {
    hooks += mapwelcomescreen["Continue"].pressed.connect(
        [this] { ProceedPrompt(*mapwelcomescreen, PromptStep::Welcome); });
    // A press on the banner goes on to the notice around it.
    hooks += alphacrowdfundingnotice["Banner"].pressed.connect([this] { GotoCrowdfundingFunction(); });
    hooks += alphacrowdfundingnotice->pressed.connect(
        [this] { ProceedPrompt(*alphacrowdfundingnotice, PromptStep::Crowdfunding); });
    for (const Piece* notice :
         {&badgeawardnotificationmenu, &characterupgradenotificationmenu, &enjoyingthegame})
        hooks += (*notice)["Continue"].released.connect([this] { RemoveNotification(); });
}

void Notices::everyFrame() {
    if (context.state.MenuPromptCount == PromptStep::Welcome)
        screen.add(mapwelcomescreen.ptr()).moveTo({});
    else if (context.state.MenuPromptCount == PromptStep::Crowdfunding)
        screen.add(alphacrowdfundingnotice.ptr()).moveTo(CrowdfundingPlace);
}

void Notices::ProceedPrompt(Node& prompt, double step) {
    // The prompt is moved away but stays attached until closeAll. The new count is what stops
    // everyFrame from moving it back on the next frame.
    prompt.moveTo(OutOfSight);
    context.state.MenuPromptCount = PromptStep::seen(step);
    context.savedata1.write(context.state.MenuPromptCount);
    context.savedata1.flush();
}

void Notices::showEarned() {
    GameState& state = context.state;
    // The first story battle must hold two diamonds, the first side battle below only one. Both
    // notices can come up in one call, and a single Continue then clears them.
    if (diamondsOn(state, {Family::Story, 1}) >= 2)
        showOnce(badgeawardnotificationmenu, state.AwardBadgeNotificationUsed);
    if (diamondsOn(state, {Family::Side, 1}) >= 1)
        showOnce(characterupgradenotificationmenu, state.UpgradePurchaseNotificationUsed);
    if (state.LevelsPlayed >= LevelsBetweenPrompts) {
        screen.add(enjoyingthegame.ptr());
        context.console.debug(std::to_string(state.LevelsPlayed));
        // Reset as the notice appears, not when it is dismissed, so it takes another five levels
        // to bring it back. The debug line comes first to log the count that was reached.
        state.LevelsPlayed = 0;
        context.savedata1.write(state.LevelsPlayed);
        context.savedata1.flush();
    }
}

// The flag must be the field in GameState itself, not a copy. It is set and saved as the notice
// goes up, so the notice does not return even if the player leaves without pressing Continue.
void Notices::showOnce(const Piece& notice, bool& used) {
    if (used)
        return;
    screen.add(notice.ptr());
    used = true;
    context.savedata1.write(used);
    context.savedata1.flush();
}

void Notices::RemoveNotification() {
    badgeawardnotificationmenu->detach();
    characterupgradenotificationmenu->detach();
    enjoyingthegame->detach();
}

// Only takes the clips off the screen. The count and the flags stay as they are, so a prompt that
// the count still asks for returns with the next everyFrame.
void Notices::closeAll() {
    mapwelcomescreen->detach();
    alphacrowdfundingnotice->detach();
    RemoveNotification();
}

void Notices::GotoCrowdfundingFunction() const {
    context.device.openWebPage(context.addresses.crowdfunding);
}

void Notices::GotoSurveyFunction() const {
    context.device.openWebPage(context.addresses.survey);
}

} // namespace kestrow::map

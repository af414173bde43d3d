#include "map/stage_select.h"

#include "map/info_box.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr Point StartingView{-600, -200};
constexpr double ParkedX = 5000;

// Raises the request of each mode that holds a selection, and tells whether there was one.
bool requestSelectedLevel(const LevelSelection& selection, Requests& requests) {
    const std::pair<bool, bool&> modes[] = {
        {selection.StageSelectValue > 0, requests.GoToGameStage},
        {selection.PicStageSelectValue > 0, requests.GoToPicGameStage},
        {selection.ProspectorStageSelectValue > 0, requests.GoToProspectGameStage},
        {selection.PursuitStageSelectValue != LevelSelection::NoPursuitStage, requests.GoToPursuitGameStage},
        {selection.BattleStageSelectValue > 0, requests.GoToBattleGameStage},
    };
    bool any = false;
    for (const auto& [selected, request] : modes)
        if (selected)
            any = request = true;
    return any;
}

} // namespace

StageSelect::StageSelect(Context& context)
    : Screen(context, "StageSelect", "stageselect"),
      StageSelectMap(clip["StageSelectMap"]),
      SSInfo(context.assets.make("StageSelectInfo", "SSInfo")),
      territory(context, StageSelectMap),
      notices(context, *clip),
      achievements(context, clip["Achievements"]),
      StoreMenuBox(context),
      charactercardselectmenu(context) {
    hooks += territory.markerPressed.connect(
        [this](const map::Level& level, const Node& marker) { select(level, marker); });
    hooks += StageSelectMap.pressed.connect([this] { startDragging(); });
    hooks += clip->released.connect([this] { stopDragging(); });
    hooks += clip["MainMenu"].pressed.connect([this] { ReturntoMainMenu(); });
    hooks += clip["GotoStore"].pressed.connect([this] { StoreMenuBox.open(*clip); });
    hooks += clip["OpenTeamSelect"].pressed.connect([this] { charactercardselectmenu.open(*clip); });
    hooks += SSInfo["Enter"].pressed.connect([this] { EnterGame(); });
    hooks += SSInfo["CloseInfo"].pressed.connect([this] { CloseInfoOnMapFunc(); });
}

void StageSelect::everyFrame() {
    // The shell serves a request after the screens' frames, and from then on the curtain keeps touches off.
    clip->touchable = !context.requests.changeAsked();
    clip["GoldCount"].setText(std::to_string(context.state.TotalGold));
    clip["DiamondCount"].setText(std::to_string(context.state.TotalDiamonds));
    territory.everyFrame();
    notices.everyFrame();
    dragging();
}

void StageSelect::OnBackPress() {
    if (!closeOverlays())
        context.requests.AddExitMenu = true;
}

// A box left open would come back with its level no longer selected, for the shell clears the selection as
// the map comes back. The store and the team menu keep what they showed, as the back key leaves them: a
// purchase checks the balance when it is pressed, not when it was offered.
void StageSelect::handleLeft() {
    stopDragging();
    closeOverlays();
}

bool StageSelect::overlaid() const {
    return SSInfo->attached() || StoreMenuBox.showing() || charactercardselectmenu.showing();
}

bool StageSelect::closeOverlays() {
    const bool any = overlaid();
    SSInfo->detach();
    StoreMenuBox.close();
    charactercardselectmenu.close();
    return any;
}

void StageSelect::LevelCheck() {
    territory.openEarned();
    map::unlockCharacters(context);
    map::startClosingSceneIfEarned(context);
    notices.showEarned();
    map::reportAchievements(context);
}

void StageSelect::showStart() {
    StageSelectMap.moveTo(StartingView);
}

void StageSelect::showLegend(bool visible) {
    clip["Legend"].visible = visible;
}

void StageSelect::forgetProgress() {
    territory.closeAll();
    notices.closeAll();
    StoreMenuBox.forgetProgress();
    charactercardselectmenu.forgetProgress();
    // A box left open would still lead into a level that is now closed.
    closeOverlays();
    context.selection = {};
}

void StageSelect::startDragging() {
    grip = context.stage.pointer();
}

void StageSelect::dragging() {
    if (!grip)
        return;
    moveMapBy(context.stage.pointer() - *grip);
    grip = context.stage.pointer();
}

// The finger may pull the map past its edges; it springs back only now.
void StageSelect::stopDragging() {
    grip.reset();
    const Point inside{std::max(std::min(StageSelectMap.x, 0.0), StageWidth - StageSelectMap.width()),
                       std::max(std::min(StageSelectMap.y, 0.0), StageHeight - StageSelectMap.height())};
    moveMapBy(inside - StageSelectMap.position());
}

void StageSelect::moveMapBy(Point distance) {
    StageSelectMap.moveTo(StageSelectMap.position() + distance);
    SSInfo->moveTo(SSInfo->position() + distance);
}

void StageSelect::select(const map::Level& level, const Node& marker) {
    context.selection = map::selectionOf(level.id);
    if (level.resetsTutorial)
        context.TutorialCount = 0;
    if (const std::string_view sound = map::markerSoundOf(level.id.family); !sound.empty())
        context.audio.play(sound);

    map::fillInfoBox(*SSInfo, level, diamondsOn(context.state, level.id));
    if (!SSInfo->attached())
        clip->add(SSInfo.ptr());
    const Point corner = StageSelectMap.position() + marker.position();
    SSInfo->moveTo(map::SSInfoLocation({corner.x, corner.y, marker.width(), marker.height()}, SSInfo->width(),
                                       SSInfo->height()));
    stopDragging();
}

void StageSelect::EnterGame() {
    // A scene starts its level itself, when it ends.
    if (const std::optional<int> scene = map::sceneBeforeSelection(context)) {
        context.scene = SceneState::starting(*scene);
        SSInfo->detach();
        holdStill();
        return;
    }
    if (requestSelectedLevel(context.selection, context.requests)) {
        SSInfo->detach();
        holdStill();
    }
    context.audio.play("EnterLevelSFX");
}

// Presses that land with it in one frame would change the selection before its level is built, or ask for
// a second screen. The scene's clip covers the map from the next frame, and so does the curtain.
void StageSelect::holdStill() {
    clip->touchable = false;
}

// The box stays attached, so it is still the first thing that the back key closes.
void StageSelect::CloseInfoOnMapFunc() {
    SSInfo->x = ParkedX;
    context.selection = {};
}

void StageSelect::ReturntoMainMenu() {
    context.requests.GotoMainMenu = true;
    context.scene = {};
    holdStill();
}

} // namespace kestrow

/*
 * Runs a level of River Rush from its start panel to its results. LevelStart builds a Level, which
 * owns what belongs to that level alone, and StartGame lets the water in. From then on everyFrame
 * steps the blocks, bars, items and water, while presses on blocks arrive through BlockClicked.
 * When the river is over, RoundOver turns wells and minerals into rank, diamonds and gold.
 */
#include "modes/river_rush/test_scene.h"
#include "state/levels.h"

#include "modes/river_rush/meters.h"
#include "modes/river_rush/river_view.h"
#include "platform/numbers.h"

namespace kestrow {
namespace {

using namespace river;

constexpr int AxePower = 5;
constexpr double GoldPerMineral = 0.15;

// By the share of the wells that were filled, or below 0 for a river that was not completed. The gold is for
// each number of the level.
constexpr RankStep Ladder[] = {{-1, Rank::F, 0, 0},   {0, Rank::E, 1, 5},     {0.25, Rank::D, 1, 15},
                               {0.5, Rank::C, 2, 30}, {0.75, Rank::B, 2, 45}, {1, Rank::A, 3, 60}};

struct TutorialPage {
    int stage;
    int count;
    const char* symbol;
    const char* name;
};

constexpr TutorialPage TutorialPages[] = {{1, 1, "TutorialScreen2", "tutorialscreen2"},
                                          {4, 1, "Tutorial5", "tutorial5"},
                                          {4, 2, "Tutorial6", "tutorial6"},
                                          {4, 3, "Tutorial7", "tutorial7"},
                                          {4, 4, "Tutorial8", "tutorial8"},
                                          {6, 1, "Tutorial9", "tutorial9"},
                                          {6, 2, "Tutorial10", "tutorial10"},
                                          {6, 3, "Tutorial11", "tutorial11"}};

} // namespace

// All that a level puts on the screen, from the bottom up.
struct TestScene::Level {
    // Members are built in the order of their declaration: view needs river, and items needs cover
    // and pace. The callback given to river uses cover, which does not exist yet, and that works
    // only because River's constructor does not call it.
    Level(TestScene& screen, const LevelRecord& record)
        : river(record, [this](Cell cell) { return hardenBlockOver(cell); }),
          view(screen.context.assets, screen.clip["Board"], river),
          cover(screen.context, screen.clip["Board"], record,
                [&screen](Block& block) { screen.BlockClicked(block); }),
          speedupbutton(screen.node(), screen.context.assets.make("SpeedUpButton", "speedupbutton")),
          ingameminerals(screen.node(), screen.context.assets.make("InGameMinerals", "ingameminerals")),
          startwaterflow(screen.node(), screen.context.assets.make("StartWaterFlow", "startwaterflow")),
          pace(screen.context.valueTweens),
          boost(screen.context, screen.node()),
          rage(screen.context, screen.node()),
          items(screen.context, screen.node(), cover, pace, [&screen] { screen.OnBackPress(); }) {}

    // The cover counts its rows from FirstCoveredRow, so river row FirstCoveredRow + 1 is its row
    // 1. A block found there is hardened, and the true ends that branch of the water.
    bool hardenBlockOver(Cell cell) {
        Block* block = cover.at(cell - Cell{0, FirstCoveredRow});
        if (block)
            block->harden();
        return block != nullptr;
    }

    River river;
    RiverView view;
    Cover cover;
    Piece speedupbutton;
    Piece ingameminerals;
    Piece startwaterflow;
    Pace pace;
    BoostMeter boost;
    RageMeter rage;
    Items items;
    Piece tutorialPage;
    Connections hooks;
};

TestScene::TestScene(Context& context) : ModeScreen(context, "TestScene", "testscene") {}

TestScene::~TestScene() = default;

// The pointer goes stale when the level is cleared or replaced, so it should be fetched anew
// rather than kept.
Items* TestScene::items() const {
    return level ? &level->items : nullptr;
}

void TestScene::everyFrame() {
    if (LevelStartFlag)
        LevelStart();
    if (!level) {
        pan.reset();
        return;
    }
    level->cover.everyFrame();
    level->boost.everyFrame();
    level->ingameminerals["MineralCountText"].setText(std::to_string(level->cover.minerals()));
    level->items.everyFrame();
    // The bar is stepped only during play. A raging frame takes a whole second off the filling
    // time of the tiles that water enters from then on.
    if (InGame && level->rage.everyFrame())
        --level->river.FlowSpeed;
    // River::over is also true before the water has started, hence the test of InGame.
    if (InGame && level->river.over())
        RoundOver();

    // The water keeps the time of the value tweens: a pause holds it, and the speed-up hurries it.
    if (!context.valueTweens.paused()) {
        // At sixty frames a second, the speed-up's scale of 4 gives 4 / 60 of a second, so a tile
        // of 2 seconds fills in 30 frames instead of 120.
        const double seconds = context.valueTweens.timeScale / FramesPerSecond;
        level->river.advance(seconds);
        level->view.everyFrame(seconds);
    }
    if (pan) {
        if (level->items.holdsPan())
            pan->letGo();
        pan->dragging();
    }
}

void TestScene::clearLevel() {
    level.reset();
}

void TestScene::onResume() {
    if (level)
        level->items.resume();
}

void TestScene::LevelStart() {
    LevelStartFlag = false;
    // Without this, the new level would be built while the old one was still on the screen, as the
    // assignment below drops the old one last.
    clearLevel();
    const int selected = context.selection.StageSelectValue;
    context.console.debug("Stage Value is " + std::to_string(selected));
    // A selection without a record leaves the stage as it was. If that has no record either, the
    // game is left with no level built.
    if (LevelArraySelection(selected))
        stage = selected;
    const LevelRecord* record = LevelArraySelection(stage);
    if (!record) {
        ExitGame();
        return;
    }

    if (pan)
        pan->letGo();
    clip["Board"].moveTo({0, 0});
    clip["Board.BG"].area = {0, 0, 1.0 * Block::Size * record->width(), Block::Size * RiverRows};
    context.console.debug("BG Height is " + std::to_string(Block::Size * RiverRows));
    context.console.debug("Map Width " + std::to_string(record->width()));
    context.console.debug("Map Height " + std::to_string(RiverRows));
    level = std::make_unique<Level>(*this, *record);
    // While this hint is due, the cover's top row needs a block in column 2.
    if (diamondsOn(context.state, {Family::RiverRush, 1}) < 1)
        level->cover.at({2, 0})->glow();
    level->startwaterflow["StageID"].setText("Stage " + std::to_string(stage));
    level->hooks += level->startwaterflow["ClickHere"].pressed.connect([this] { StartGame(); });
    level->hooks += level->speedupbutton->pressed.connect([this] { SpeedUpFunc(); });
    StoryProgresser();
    raisePauseScreen();
}

// Runs as a level is built and again at each press on a page, and takes away the page on show. In
// stage 4, from a count of 0, four calls show the four pages in turn and the fifth leaves none.
void TestScene::StoryProgresser() {
    ++context.TutorialCount;
    level->tutorialPage.reset();
    for (const TutorialPage& page : TutorialPages) {
        if (page.stage == stage && page.count == context.TutorialCount) {
            level->tutorialPage = Piece(*clip, context.assets.make(page.symbol, page.name));
            level->hooks += level->tutorialPage->pressed.connect([this] { StoryProgresser(); });
        }
    }
}

void TestScene::StartGame() {
    context.audio.play("WhipCrack");
    InGame = true;
    if (!pan)
        pan.emplace(context.stage, *clip, clip["Board"], clip["Board.BG"]);
    level->river.start();
    level->startwaterflow.reset();
    level->boost.hideWord();
    level->rage.hideWord();
}

void TestScene::SpeedUpFunc() {
    level->pace.toggleSpeedUp();
}

void TestScene::BlockClicked(Block& block) {
    // Items are asked before the cover, so they also get presses on blocks that do not lie open. A
    // false from them ends the press without a hit.
    if (!InGame || !level->items.BlockClicked(block) || !level->cover.liesOpen(block.cell()))
        return;
    context.audio.play("SmashSFX");
    // The multiplier is read before countHit, so whatever this hit does to the bar counts only
    // from the next one.
    block.BlockValue -= AxePower * level->boost.multiplier();
    level->boost.countHit();
}

void TestScene::RoundOver() {
    if (level->pace.speedUp())
        SpeedUpFunc();
    const River& river = level->river;
    const Cover& cover = level->cover;
    // A level without wells counts as wholly filled, which also avoids 0 / 0. Otherwise 3 of 4
    // wells give 0.75. A river that was not completed is ranked by -1, whatever its wells.
    const double share = river.totalWells() == 0 ? 1 : 1.0 * river.wellsFound() / river.totalWells();
    const RankStep& step = climb(Ladder, river.complete() ? share : -1);

    GameState& state = context.state;
    if (raiseDiamonds(state, diamondsOn(state, {Family::RiverRush, stage}), step.diamonds).third) {
        ++state.counter(Award::LevelsCompleted);
        ++state.counter(Award::PerfectedLevels);
    }
    // Minerals pay even when the river was not completed. In stage 4, 20 minerals and a step of 45
    // give 3 + 4 * 45 = 183.
    const int gold = roundHalfUp(cover.minerals() * GoldPerMineral) + stage * step.gold;
    payGold(state, gold);
    state.counter(Award::RiverRushBlocksDestroyed) += cover.blocksDestroyed();

    LevelResults results{.rank = step.rank,
                         .diamonds = step.diamonds,
                         .lines = {{{"Blocks Destroyed", std::to_string(cover.blocksDestroyed())},
                                    {"Minerals Collected", std::to_string(cover.minerals())},
                                    {"Gold Alchemized", std::to_string(gold)}}},
                         .tips = TipTable::RiverRageTips,
                         .buttonsWait = false};
    if (river.totalWells() > 0)
        results.lines[3] = {"Wells Filled",
                            std::to_string(river.wellsFound()) + "/" + std::to_string(river.totalWells())};
    finishLevel(results);
}

} // namespace kestrow

#pragma once

#include "common/dialogue_table.h"
#include "state/context.h"
#include "story/cutscenes/character_class.h"
#include "story/cutscenes/script.h"

#include <map>

namespace kestrow::story {

// One playing of a scene, from its title to its hand-over. Each has a clip of its own, so a scene that plays
// again starts as it did the first time.
class Performance {
public:
    Performance(Context& context, const Script& script);

    void everyFrame();

    int number() const { return script.number; }
    const NodePtr& node() const { return clip.ptr(); }
    // It still shows its title, and has had no tap.
    bool waiting() const { return !begun; }

private:
    bool playing() const { return context.scene.plays(script.number); }
    void DialougeProgress();
    void SkipCutscene();
    void moveOn();

    void open();
    void perform(const Step& step);
    void close();
    void showRow(std::size_t row);

    void obey(const Turn& turn);
    void obey(const Walk& walk);
    void obey(const Hop& hop);
    void obey(const Hide& hide);
    void obey(const Show& show);
    void obey(MoveOn) {}

    Context& context;
    const Script& script;
    const DialogueTable table;
    Piece clip;
    Node& overlay;
    std::map<std::string_view, CharacterClass> figures;

    int& counter;
    int CutsceneLimiter = 0; // Frames since the counter last moved.
    bool tapsOn = true;      // Off from the start of a walk or a hop until the first of them ends.
    bool begun = false;

    Tweener fades;
    Connections hooks;
};

} // namespace kestrow::story

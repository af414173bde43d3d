/*
 * Holds the table of stages and reads their block patterns straight from the text, without
 * unpacking it. A stage is found by its position, so each entry must stand at the index that its
 * number gives. The entries are constants that last as long as the program, which lets a selected
 * stage be handed out by pointer. A pattern's width is taken from its first blank and its height
 * from the total length, so all rows of one pattern must be equally long.
 */
#include "modes/catch_me/stages.h"

#include <array>

namespace kestrow::catch_me {
namespace {

// clang-format off
constexpr std::array<StageEntry, StageCount> Stages{{
    {0, 2000, 150,
     "X.XX.X ...... .X..X. ...... X.XX.X ...... XX..XX ...... ..XX.. ...... XX..X. ...... .XXXX."},
    {1, 2500, 100,
     "XX.X.X ...... X.X.XX ...... XXXX.. ...... XX.X.X ...... X.X.X. ...... X.X..X ...... X.XX.X"},
    {2, 1000, 100,
     "XXX.XX ...... XX.XXX ...... X....X ...... XXXX.X ...... XXX.XX ...... X....X ...... XX..XX"},
    {3, 2000, 250,
     "XX..XX ...XXX ...... X..X.. XX.X.X ...... XX.XXX XX..XX ...... X....X XXX.XX ...... .XX.X. .XX.X."},
    {4, 2000, 250,
     ".X.XX. XX.XXX ...... .XX.X. XX..XX ...... .X..X. .XXXX. ...... .X.XX. X...XX ...... .XX..X XXX.XX"},
    {5, 2000, 250,
     "XX.XXX ...... XXX..X XXX.XX ...... XX..XX XX..XX ...... .XXXX. ...... XX.XXX ...... ..XX.. .XXXX."},
    {6, 2000, 250,
     "XX..XX ...... X.XXX. X..XX. XX.XX. ...... XXX.XX XX..XX ...... X.XXXX ....XX XX..XX ...... XXXX.. "
     "XXXXX. ...... X..XXX XX..XX ...... X.XX.X ...... XX..XX XX..XX ...... X.X.X. X.X.X."},
    {7, 2000, 250,
     "XX..XX X....X X.XX.X ...... XX.XXX ...... XXXX.X XX...X XX.XXX ...... X.XXXX X..XXX ...... XXXXX. "
     "XXXX.. XXXX.X ...... X.XXXX ...... XXX.XX XXX... XXXXX. ...... ..XX.. X.X..X .XX.XX"},
    {8, 2000, 250,
     "XX..XX ...... .XXXX. ...... .XXXXX .....X X.XX.X ...... XXX..X .....X ..XXXX ...... .XX.XX ...XXX "
     "XX.XXX ...... XXXX.X X..... X.X.XX ...... X.XX.X ..X..X XXXX.. ...... XX.XXX XX.... XXXXX."},
    {9, 2000, 250,
     "XX.XXX XX...X X..X.. X.XXX. ...... XX.XXX XX...X XXX.XX X....X ...... XXX.XX XX..XX .....X .XXX.X "
     "...... XX.XXX XX..XX X....X ..XX.. ..XX.. X.XX.X ...... ...... XXXX.X XXXX.X X....X X.XXXX"},
    {10, 2000, 250,
     ".X.X.X .X.X.X X....X X...XX ..X..X .XXX.X ...... .X..X. .XX.X. X....X XX.XXX X....X XXX.XX X...XX "
     "...... X.XXX. ...XX. XX...X XX.X.X X....X XX.XXX .X...X .XX..X ...... X.X.XX ..X... .XXXX."},
    {11, 2000, 250,
     "X...X ..... XX.XX XX.XX ...XX .XXXX ....X XX.XX XX.XX XX.XX ...XX ...XX XX.XX"},
}};
// clang-format on

} // namespace

// A row takes one place more than its width, for the blank after it. In stage 0, six wide, cell
// {1, 2} is at 2 * 7 + 1 = 15, an X. The bounds are tested first because column 7 of a row would
// otherwise read the start of the next.
bool Pattern::holdsBlock(Cell cell) const {
    return cell.column >= 0 && cell.column < mapWidth() && cell.row >= 0 && cell.row < mapHeight() &&
           cells[cell.row * (mapWidth() + 1) + cell.column] == 'X';
}

// Stage 0 begins with X.XX.X, so the list opens with columns 0, 2, 3 and 5 of row 0.
std::vector<Cell> Pattern::blocks() const {
    std::vector<Cell> found;
    for (int row = 0; row < mapHeight(); ++row)
        for (int column = 0; column < mapWidth(); ++column)
            if (holdsBlock({column, row}))
                found.push_back({column, row});
    return found;
}

// Valid numbers run from 0 to 11. Asking for 12 after 4 gives stage 4 again; asking for 12 at the
// very start gives null, which the caller has to expect.
const StageEntry* PursuitArrays::PursuitArraySelection(int stage) {
    if (stage >= 0 && stage < StageCount)
        CurrentPursuitArray = &Stages[stage];
    return CurrentPursuitArray;
}

} // namespace kestrow::catch_me

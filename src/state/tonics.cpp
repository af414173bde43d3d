/*
 * Answers what a tonic does, costs and is called by looking up its kind and grade in two constant
 * tables, one row for each kind and one for each grade. The stock is not kept here: a kind's row
 * points to the array of the game state that holds it. Store and battle texts are patterns that
 * are filled in anew on each call. Lookups go through at(), so a kind or grade outside the tables
 * throws instead of reading past them.
 */
#include "state/tonics.h"

#include <algorithm>

namespace kestrow {
namespace {

using Grades = std::array<int, TonicGrades>;

// The words mark the numbers that fill them: {n} is the amount, {title} and {strength} the grade's, {points}
// and {Points} "point" after it, or "points", and {cost} the action points that a use costs.
struct KindRow {
    TonicKind kind;
    std::string_view name;
    // A pointer to member, so that the constant table can serve whichever state is passed to
    // stock().
    Grades GameState::*stocks;
    Grades amounts;
    std::string_view unit; // Of the battle's label.
    std::string_view storeWords;
    std::string_view battleWords;
};

constexpr std::array<KindRow, TonicKinds> Kinds{{
    {TonicKind::Health,
     "Health",
     &GameState::HealthItemsArray,
     {25, 75, 175, 300},
     "HP",
     "{title}Health Tonic heals {n} Points of Health Damage on Character",
     "Heal {n} HP with this {strength}homemade tonic. Using tonic costs {cost} AP."},
    {TonicKind::Attack,
     "Attack",
     &GameState::AttackItemsArray,
     {1, 3, 5, 7},
     "Atk",
     "{title}Attack Tonic Increases Character Attack Power by {n} {Points} for Entire Battle",
     "Increase Attack by {n} {points} with this {strength}homemade tonic for entire battle. "
     "Using tonic costs {cost} AP."},
    {TonicKind::Defense,
     "Defense",
     &GameState::DefenseItemsArray,
     {1, 3, 5, 7},
     "Def",
     "{title}Defense Tonic Increases Character Defense Rating by {n} {Points} for Entire Battle",
     "Increase Defense by {n} {points} with this {strength}homemade tonic for entire battle. "
     "Using tonic costs {cost} AP."},
}};
// rowOf() uses the kind's value as an index, so a row out of order would give one tonic the stock
// and words of another; here it stops the build.
static_assert(std::ranges::all_of(Kinds, [](const KindRow& row) {
    return &row == &Kinds.at(static_cast<std::size_t>(row.kind));
}));

// A title or strength that is not empty ends in a space, since the patterns have none after the
// mark: grade 1 gives "Super Health Tonic", grade 0 "Health Tonic".
struct GradeRow {
    int price;
    std::string_view title;
    std::string_view strength;
};

constexpr std::array<GradeRow, TonicGrades> GradeRows{{
    {200, "", ""},
    {425, "Super ", "potent "},
    {650, "Mega ", "powerful "},
    {800, "Ultra ", "astonishing "},
}};

// Runs through the grades of one kind before the next: with four grades, index 6 is kind 6 / 4 =
// 1, Attack, and grade 6 % 4 = 2.
constexpr auto All = [] {
    std::array<Tonic, TonicKinds * TonicGrades> all{};
    for (std::size_t index = 0; index < all.size(); ++index)
        all.at(index) = {static_cast<TonicKind>(index / TonicGrades), static_cast<int>(index % TonicGrades)};
    return all;
}();

const KindRow& rowOf(TonicKind kind) {
    return Kinds.at(static_cast<std::size_t>(kind));
}

// The search goes on behind the inserted text, so that text is not searched again. An empty mark
// would never end the loop.
void replace(std::string& words, std::string_view mark, std::string_view by) {
    for (auto at = words.find(mark); at != std::string::npos; at = words.find(mark, at + by.size()))
        words.replace(at, mark.size(), by);
}

// An Attack tonic of grade 0 has amount 1 and reads "by 1 Point"; grade 1 reads "by 3 Points".
std::string filled(std::string_view pattern, const Tonic& tonic) {
    const GradeRow& grade = GradeRows.at(tonic.grade);
    const int amount = tonic.amount();
    std::string words(pattern);
    replace(words, "{n}", std::to_string(amount));
    replace(words, "{title}", grade.title);
    replace(words, "{strength}", grade.strength);
    replace(words, "{points}", amount == 1 ? "point" : "points");
    replace(words, "{Points}", amount == 1 ? "Point" : "Points");
    replace(words, "{cost}", std::to_string(TonicCost));
    return words;
}

} // namespace

int Tonic::amount() const {
    return rowOf(kind).amounts.at(grade);
}

int Tonic::price() const {
    return GradeRows.at(grade).price;
}

// The reference leads into the state itself, so assigning to it changes the stock.
int& Tonic::stock(GameState& state) const {
    return (state.*rowOf(kind).stocks).at(grade);
}

int Tonic::stock(const GameState& state) const {
    return (state.*rowOf(kind).stocks).at(grade);
}

// Grades count from 0 but names from 1: Health of grade 0 is "Health1", and its icon
// "store/tonics#health1".
std::string Tonic::name() const {
    return std::string(rowOf(kind).name) + std::to_string(grade + 1);
}

std::string Tonic::icon() const {
    std::string picture = "store/tonics#" + name();
    std::ranges::transform(picture, picture.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return picture;
}

std::string Tonic::label() const {
    return "+" + std::to_string(amount()) + " " + std::string(rowOf(kind).unit);
}

std::string Tonic::storeWords() const {
    return filled(rowOf(kind).storeWords, *this);
}

std::string Tonic::battleWords() const {
    return filled(rowOf(kind).battleWords, *this);
}

std::span<const Tonic> tonics() {
    return All;
}

} // namespace kestrow

/*
 * Builds the picture book with two drag puzzles over its open pages. Once the controllers and
 * clips are found, it places the room, the book with its turning leaf, both puzzles, the two
 * children and the controller script. A piece and its slot belong together by an equal number, not
 * by name or position. Both puzzles use the same places on the pages and start hidden, so they are
 * meant to be shown one at a time.
 */
#include "content/scene4_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "scenes/scene04/book_anim.h"
#include "scenes/scene04/scene4.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"

namespace content {
namespace {

// The grid of three columns and two rows and the table in PieceAt are written for six. With a
// larger count the table's missing entries would be 0 and give the cell index -1.
constexpr int kPieces = 6;
// Size of pieces, slots and their tap boxes alike. The cells are 1.8 by 2.0 apart, which leaves
// 0.2 between neighbours.
constexpr engine::Vector2 kCell = {1.6f, 1.8f};

// The slot of piece n (1 to 6) on the right page: three columns, two rows.
engine::Vector2 SlotAt(int n) {
  // Counts row by row from the upper left: piece 5 gives column 1, row 1 and so the slot (3.6,
  // -1.0).
  const int i = n - 1;
  return {1.8f + 1.8f * static_cast<float>(i % 3), 1.0f - 2.0f * static_cast<float>(i / 3)};
}

// The piece's place on the left page, mixed so that no piece lies opposite its slot.
engine::Vector2 PieceAt(int puzzle, int n) {
  static constexpr int kOrder[2][kPieces] = {{4, 1, 6, 2, 5, 3}, {3, 5, 1, 6, 2, 4}};
  // The table holds, for each piece, the cell it starts in, counted as in SlotAt. Piece 1 of
  // puzzle 1 has cell 4, which is column 0, row 1, at (-5.4, -1.0). A row must hold each number
  // from 1 to 6 once, or two pieces would lie on one cell. The puzzle number has to be 1 or 2.
  const int i = kOrder[puzzle - 1][n - 1] - 1;
  return {-5.4f + 1.8f * static_cast<float>(i % 3), 1.0f - 2.0f * static_cast<float>(i / 3)};
}

engine::GameObject* MakePuzzle(int puzzle, engine::Color tint) {
  const std::string id = std::to_string(puzzle);
  engine::GameObject* root = kit::Place("Puzzle" + id, {0, 0, 0});
  for (int n = 1; n <= kPieces; ++n) {
    const std::string name = id + "_" + std::to_string(n);
    // Runs from 0.62 for piece 1 to 0.97 for piece 6, so the six differ in brightness and no
    // channel exceeds the tint.
    const float shade = 0.55f + 0.07f * static_cast<float>(n);
    const engine::Vector2 slot_at = SlotAt(n);
    engine::GameObject* slot = kit::Place("Slot" + name, {slot_at.x, slot_at.y, 0}, root);
    kit::Sprite(*slot,
                {.color = {0.9f, 0.88f, 0.8f, 1}, .size = kCell, .order = 5, .layer = "up1"});
    kit::TapBox(*slot, kCell);
    slot->AddComponent<Bomsel::DragGame_Parent>()->number = n;

    const engine::Vector2 piece_at = PieceAt(puzzle, n);
    // Drawn above the slots in the same layer (10 against 5), so a piece laid on its slot covers
    // it.
    engine::GameObject* piece = kit::Place("Piece" + name, {piece_at.x, piece_at.y, 0}, root);
    kit::Sprite(*piece, {.color = {tint.r * shade, tint.g * shade, tint.b * shade, 1},
                         .size = kCell,
                         .order = 10,
                         .layer = "up1"});
    kit::TapBox(*piece, kCell);
    piece->AddComponent<Bomsel::DragGame_Child>()->number = n;
  }
  // Hiding the root hides the pieces and slots with it. It happens after the children are in
  // place, and showing the puzzle again takes just this one object.
  root->SetActive(false);
  return root;
}

// The lines and effects the book's script, praise, hints and page turns play.
std::vector<std::string> Clips() {
  std::vector<std::string> clips = kit::Keys("kd-", 10, 21);
  for (const char* clip :
       {"kd-41", "kd-42", "kd-43", "открывает книги, дает деньги", "Zvyk zaleta"})
    clips.push_back(clip);
  return clips;
}

}  // namespace

void BuildScene4(engine::Scene&) {
  if (!kit::CheckControllers("Scene4", {"Character", "Book"}) ||
      !kit::CheckClips("Scene4", Clips())) {
    return;
  }
  kit::MakeCamera({.story_controller = true});
  kit::Sprite(
      *kit::Place("Room", {0, 0, 5}),
      {.color = {0.93f, 0.86f, 0.7f, 1}, .size = {17.8f, 10}, .order = -20, .layer = "Background"});
  // The width is two pages of 7.25, the width of the turning leaf below; the two sizes have to
  // change together.
  engine::GameObject* book = kit::Place("Book", {0, 0.2f, 2});
  kit::Sprite(*book, {.color = {0.98f, 0.96f, 0.9f, 1}, .size = {14.5f, 6.6f}});
  kit::Sprite(*kit::Place("BookSpine", {0, 0.2f, 2}, book),
              {.color = {0.6f, 0.35f, 0.25f, 1}, .size = {0.2f, 6.6f}, .order = 1});
  // The picture that the opening clip shows on the cover page.
  engine::GameObject* pages = kit::Place("BookPages", {0, 3.9f, 2}, book);
  kit::Sprite(*pages, {.color = {0.4f, 0.6f, 0.85f, 1}, .size = {6, 0.6f}, .order = 2});
  pages->SetActive(false);
  // The leaf each turn of a page shows, passing over the puzzles as it goes.
  kit::TurningLeaf(*book, {.spine = {0, 0, 0},
                           .size = {7.25f, 6.6f},
                           .color = {0.98f, 0.96f, 0.9f, 1},
                           .order = 30,
                           .layer = "up1"});
  kit::AnimatorOf(*book, "Book");
  // The script gets the hidden picture as a pointer, so it does not have to find it by name.
  book->AddComponent<Bomsel::book_anim>()->one = pages;

  MakePuzzle(1, {1.0f, 0.6f, 0.3f, 1});
  MakePuzzle(2, {0.4f, 0.7f, 1.0f, 1});

  // The children stand at the book's outer edges (x -7.25 and 7.25), in a layer of their own apart
  // from the puzzles.
  for (const auto& [look, x] :
       {std::pair{kit::kRoomLooks.girl, -7.6f}, std::pair{kit::kRoomLooks.boy, 7.6f}}) {
    kit::Character({.name = look.name,
                    .feet = {x, -4.6f, 0},
                    .size = look.size,
                    .color = look.color,
                    .type = look.type,
                    .layer = "up2"});
  }
  kit::Point("Scene4", {0, 0, 0})->AddComponent<Bomsel::Scene4>();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
}

}  // namespace content

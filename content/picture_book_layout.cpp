/*
 * Builds the picture-book level: the camera and room, the open book, two hidden puzzles, the two
 * characters, and last the level's script and the in-game overlay. Controllers and clips are
 * checked first, and a failed check leaves the scene without any of these. A puzzle's piece and
 * its slot belong together by carrying the same number, not by their names or places.
 */
#include "content/picture_book_layout.h"

#include <string>
#include <vector>

#include "content/story_scene_parts.h"
#include "content/story_stage.h"
#include "scenes/scene04/book_anim.h"
#include "scenes/scene04/scene4.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"

namespace content {
namespace {

using stage::Place;
using stage::Sprite;

// The grid functions divide by 3 for three columns and two rows, and the order table has one entry
// a piece, so a new count means changing those too.
constexpr int kPieces = 6;
// Cells stand 1.8 apart across and 2 down, which leaves a gap of 0.2 both ways.
constexpr engine::Vector2 kCell = {1.6f, 1.8f};

// The slot of piece n (1 to 6) on the right page: three columns, two rows.
engine::Vector2 SlotAt(int n) {
  // For n = 5, i is 4: column 1, row 1, so the slot is at (3.6, -1).
  const int i = n - 1;
  return {1.8f + 1.8f * static_cast<float>(i % 3), 1.0f - 2.0f * static_cast<float>(i / 3)};
}

// The piece's place on the left page, mixed so that no piece lies opposite its slot.
engine::Vector2 PieceAt(int puzzle, int n) {
  // Entry n - 1 of a puzzle's row is the cell, 1 to 6, where piece n starts: in puzzle 1, piece 1
  // has cell 4, at (-5.4, -1). Each row must hold every cell once, or two pieces would share a
  // place. The puzzle number must be 1 or 2.
  static constexpr int kOrder[2][kPieces] = {{4, 1, 6, 2, 5, 3}, {3, 5, 1, 6, 2, 4}};
  const int i = kOrder[puzzle - 1][n - 1] - 1;
  return {-5.4f + 1.8f * static_cast<float>(i % 3), 1.0f - 2.0f * static_cast<float>(i / 3)};
}

engine::GameObject* MakePuzzle(int puzzle, engine::Color tint) {
  const std::string id = std::to_string(puzzle);
  engine::GameObject* root = Place("Puzzle" + id, {0, 0, 0});
  for (int n = 1; n <= kPieces; ++n) {
    const std::string name = id + "_" + std::to_string(n);
    // Brightness rises from 0.62 for piece 1 to 0.97 for piece 6, so pieces of one tint can be
    // told apart.
    const float shade = 0.55f + 0.07f * static_cast<float>(n);
    const engine::Vector2 slot_at = SlotAt(n);
    engine::GameObject* slot = Place("Slot" + name, {slot_at.x, slot_at.y, 0}, root);
    Sprite(*slot, {0.9f, 0.88f, 0.8f, 1}, kCell, 5, "up1");
    stage::Box(*slot, kCell);
    slot->AddComponent<Bomsel::DragGame_Parent>()->number = n;

    const engine::Vector2 piece_at = PieceAt(puzzle, n);
    engine::GameObject* piece = Place("Piece" + name, {piece_at.x, piece_at.y, 0}, root);
    // Order 10 against the slot's 5 in the same layer draws a piece over the slot it is dropped
    // on.
    Sprite(*piece, {tint.r * shade, tint.g * shade, tint.b * shade, 1}, kCell, 10, "up1");
    stage::Box(*piece, kCell);
    piece->AddComponent<Bomsel::DragGame_Child>()->number = n;
  }
  // Both puzzles use the same slot positions, so they start hidden and only one should be shown at
  // a time.
  root->SetActive(false);
  return root;
}

// The lines and effects the book's script, praise, hints and page turns play.
std::vector<std::string> Clips() {
  // This list serves only the check before building; a clip that is played but not listed here
  // passes unchecked.
  std::vector<std::string> clips = stage::Keys("kd-", 10, 21);
  for (const char* clip :
       {"kd-41", "kd-42", "kd-43", "открывает книги, дает деньги", "Zvyk zaleta"})
    clips.push_back(clip);
  return clips;
}

}  // namespace

void BuildScene4(engine::Scene&) {
  if (!story::CheckControllers("Scene4", {"Character", "Book"}) ||
      !story::CheckClips("Scene4", Clips())) {
    return;
  }
  story::MakeCamera();
  Sprite(*Place("Room", {0, 0, 5}), {0.93f, 0.86f, 0.7f, 1}, {17.8f, 10}, -20, "Background");
  engine::GameObject* book = Place("Book", {0, 0.2f, 2});
  // The puzzles' coordinates are fitted to this width: pieces span -6.2 to -1 and slots 1 to 6.2,
  // inside the book's 7.25 on either side of the spine.
  Sprite(*book, {0.98f, 0.96f, 0.9f, 1}, {14.5f, 6.6f}, 0);
  Sprite(*Place("BookSpine", {0, 0.2f, 2}, book), {0.6f, 0.35f, 0.25f, 1}, {0.2f, 6.6f}, 1);
  // The picture that the opening clip shows on the cover page.
  engine::GameObject* pages = Place("BookPages", {0, 3.9f, 2}, book);
  Sprite(*pages, {0.4f, 0.6f, 0.85f, 1}, {6, 0.6f}, 2);
  pages->SetActive(false);
  stage::AnimatorOf(*book, "Book");
  book->AddComponent<Bomsel::book_anim>()->one = pages;

  MakePuzzle(1, {1.0f, 0.6f, 0.3f, 1});
  MakePuzzle(2, {0.4f, 0.7f, 1.0f, 1});

  stage::Character({"Tamsi",
                    {-7.6f, -4.6f},
                    {0.7f, 1.4f},
                    {0.95f, 0.7f, 0.3f, 1},
                    Bomsel::PlayerType::tAmsi,
                    "up2"});
  stage::Character({"Ferlo",
                    {7.6f, -4.6f},
                    {0.7f, 1.4f},
                    {0.4f, 0.75f, 0.4f, 1},
                    Bomsel::PlayerType::ferlo,
                    "up2"});
  // The script's object comes after the book, puzzles and characters, so they exist by the time it
  // is created.
  Place("Scene4", {0, 0, 0})->AddComponent<Bomsel::Scene4>();
  story::MakeInGameOverlay();
}

}  // namespace content

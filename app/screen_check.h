// The check that looks: played on every screenshot a script takes, it reads what the frame draws
// (engine/render/draw_list.h), in order, and finds what a child would meet on that screen and
// should not. It reads the draw list and asks the game who takes a tap; it never reads pixels.
//
// A tap target covered. The targets are the user interface's selectables (buttons, toggles) that
// are active, interactable and reached by taps (a raycast-target graphic, no canvas group above
// that is not interactable or lets taps through, a canvas with a raycaster), and the enabled 2D
// box colliders the main camera shows: the foods, frames, doors, drag pieces and figures a finger
// meets. A target is covered where an element drawn after it overlaps it by 4 x 4 pixels or more
// and a tap in the middle of that overlap goes to that element instead. Who takes the tap is the
// game's own answer: the event system's ray cast, and where it meets no element the 2D physics'
// point test, as the scenes ask them. It is no fault when
//   - the one who takes it is the target or part of it (its caption, its children);
//   - it is an ad view the phone shows (the simulated SDK's canvas, the editor's immediate-mode
//     test ads): ads lie over the game, as a phone's ad views do;
//   - a cover meant to block lies over that point, drawn after the target: a picture over the
//     whole screen that takes taps (a dialog's dark backing, a fade) holds back everything
//     beneath it on purpose;
//   - the element drawn over only looks over it and the tap still reaches the target (a caption
//     with taps off, the photo's flash).
// A target under an element not drawn. Where the tap at a target's middle goes to an element the
// frame does not draw at all (a see-through hot spot), that element hides it as surely, and no
// picture shows it: the same line, marked "without being drawn".
// A target over such a cover. A cover blocks the whole screen; a target drawn over it from
// another canvas (not its dialog's own button, not an ad) stays live and bright above a dialog
// that should hold everything back.
// A text cut. A text of the game that does not fit its rectangle even set at its smallest, which
// the painter ends after a letter with "…" (or cannot set at all). The names the engine writes on
// boxes that stand for pictures are not texts of the game and do not count.
//
// Each fault is one line naming the two elements (for a cover, the target and the cover), or the
// text and its element:
//   screen check: Close (a tap target) is covered by ContinueButton, which takes its taps at ...
//   screen check: ContinueButton stands over the cover PanelObj of another canvas ...
//   screen check: the text "Do you like Bomsel? Lig…" of Title is cut: it does not fit ...
//
//   for (const std::string& fault : app::CheckScreen()) Fail(fault);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace app {

// The faults of `frame`, the running engine's frame as it stands now; `cut_texts` are the
// indexes of its items that the painter had to cut (engine::Surface::cutTexts).
std::vector<std::string> CheckScreen(const engine::DrawList& frame,
                                     const std::vector<size_t>& cut_texts);
// The same for the running engine's frame as it stands now, painted off-screen for its texts.
std::vector<std::string> CheckScreen();

}  // namespace app

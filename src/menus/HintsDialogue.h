#pragma once
// Shows the loading hints in a shuffled order, one every 5 seconds, each pass
// through them in a new order; a picture still being painted shows once ready.
#include <vector>

#include "menus/Dialogue.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class UIImage;
class UIText;

class HintsDialogue : public Cloneable<HintsDialogue, Behaviour> {
public:
    UIText* dialogueText = nullptr;     // the hint panel's text
    UIImage* hintsImage = nullptr;      // the hint panel's picture
    std::vector<Dialogue> dialogue;     // the hints; reordered in place by the shuffle

    // Reorders the hints at random (a generator seeded from the clock).
    void Shuffle();

protected:
    void Start() override;    // shuffles and starts the hint routine
    void Update() override;   // shows the hint's picture once it is ready

private:
    Routine ShowHints();

    std::function<ImagePtr()> pendingPicture;   // the shown hint's picture, until it is there
};

}  // namespace mr

#include "menus/HintsDialogue.h"

#include <chrono>
#include <random>
#include <utility>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

void HintsDialogue::Start() {
    Shuffle();
    StartCoroutine(ShowHints());
}

void HintsDialogue::Update() {
    if (!pendingPicture) return;
    hintsImage->sprite = pendingPicture();
    if (hintsImage->sprite) pendingPicture = nullptr;
    hintsImage->enabled = !pendingPicture;
}

void HintsDialogue::Shuffle() {
    std::mt19937 generator(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (size_t i = dialogue.size(); i-- > 1;) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(dialogue[i], dialogue[pick(generator)]);
    }
}

Routine HintsDialogue::ShowHints() {
    // Without hints there is nothing to show (and nothing to wait for).
    if (dialogue.empty()) co_return;
    size_t i = 0;
    while (true) {
        if (i >= dialogue.size()) i = 0;
        if (dialogueText) dialogueText->text = dialogue[i].hints;
        if (hintsImage) hintsImage->sprite = dialogue[i].picture ? dialogue[i].picture() : nullptr;
        // A picture still being painted: its place stays empty (not a plain rectangle) until it is ready.
        pendingPicture = hintsImage && !hintsImage->sprite ? dialogue[i].picture : nullptr;
        if (hintsImage) hintsImage->enabled = !pendingPicture;
        if (i + 1 == dialogue.size()) Shuffle();
        co_await WaitSeconds(5);
        i += 1;
    }
}

}  // namespace mr

#pragma once
// The game's art and sounds, shared by every scene (the loading scene, the main
// scene, the level loader). The loading scene's own sprites are drawn first (on
// the desktop while the window opens, the title aside when the loading scene is
// built without a window, the hint pictures aside once one shows; in the browser
// the title and the hint pictures a stage a frame once the loading scene shows); the
// rest is made part by part while the main scene builds behind the loading bar,
// or at once by the first caller that needs everything.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "art/HintPainter.h"
#include "art/LogoPainter.h"
#include "art/SoundLibrary.h"
#include "art/SpriteLibrary.h"
#include "engine/scene/SceneBuild.h"
#include "scenes/PaintingAside.h"

namespace mr {

class GameAssets {
public:
    // Every sprite (whatever is not drawn yet is drawn now).
    static const SpriteLibrary& Sprites();
    // The pieces the loading scene always shows (the rest may not be drawn yet; the title comes from Logo()).
    static const SpriteLibrary& LoadingSprites();
    // Draws the loading scene's sprites and the title on a worker thread (in the browser the sprites alone, when
    // the future is waited for), so that the window opens meanwhile; touch no art until the future is ready.
    static std::future<void> DrawLoadingSpritesAside();
    // The title: on the desktop painted aside and nullptr until it is ready; in the browser painted a stage
    // each call (each frame it is asked for) and nullptr until the last; drawn now when the sprites are.
    static ImagePtr Logo();
    // The title as a scene is built: Logo(), but in the browser nullptr until its stages are painted (the frames
    // paint them, so that the build has none of that work).
    static ImagePtr LogoToStartWith();
    // A loading hint's picture by sprite name: on the desktop painted aside, in the browser painted a stage each
    // call, and nullptr until it is ready; drawn now when the sprites are (nullptr for a name that is no hint
    // picture and not drawn).
    static ImagePtr HintPicture(const std::string& name);
    // Every sound (whatever is not made yet is made now).
    static const SoundLibrary& Sounds();
    // Stops the work painting hint pictures aside after the picture at hand and waits for it, keeping the
    // pictures painted (the rest are painted when next asked for). A program need not call it before it
    // ends: the work's owner stops it before the art's shared tables are torn down.
    static void FinishWorkAside();
    // How many parts of the art and sounds are not made yet.
    static int PartsLeft();
    // One scene build step for each part of the art and sounds not made yet, in order.
    static std::vector<SceneBuild::Step> Steps();

private:
    static SpriteLibrary& SpriteStore();   // the sprites, as far as they are drawn
    static SoundLibrary& SoundStore();     // the sounds, as far as they are made
    // The title and hint pictures being painted aside (taken into the store when needed).
    static PaintingAside& Aside();
    // The title being painted a stage at a time (without threads), until it is taken into the store.
    static std::unique_ptr<LogoPainter>& LogoInStages();
    // Paints the title's next stage; true once it is painted and in the store.
    static bool PaintLogoStage();
    // The hint picture being painted a stage at a time (without threads), until it is taken into the store.
    static std::unique_ptr<HintPainter>& HintInStages();
    // Paints hint n's picture's next stage; true once it is painted and in the store.
    static bool PaintHintStage(int n);
    // Without threads the title and the hint pictures are painted one stage a frame in all, from the frame after
    // the first that asks for one (that frame draws the scene's first picture): whether a stage may be painted now.
    static bool StageMayBePaintedNow();
    // Gives the memory freed by work done aside back to the system.
    static void ReleaseFreedMemory();
    // Starts painting aside, hint `first` first, every hint picture not drawn or started yet.
    static void PaintHintsAside(int first);
    // Draws sprite part `n` unless it is drawn, taking a hint picture painted aside when there is one.
    static void DrawSpritePart(int n);
};

}  // namespace mr

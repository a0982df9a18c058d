/*
 * Paints a draw list with OpenGL in one pass: Paint clears, sends each command to the world or the
 * interface painter, and both collect quads in the one batch passed to them in a PaintContext.
 * Fonts are baked beforehand on a worker or in timed slices, and Paint finishes that work before
 * it draws. The first frame needs little more than the sprite program from Start; the remaining
 * programs and the atlas follow from the second.
 */
#include "device/gl/GlPainter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "device/gl/Shaders.h"
#include "device/gl/WorldRows.h"
#include "engine/scene/Aside.h"

#ifndef MAZERALLY_FONT
#define MAZERALLY_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef MAZERALLY_FONT_BOLD
#define MAZERALLY_FONT_BOLD "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace mr {

std::string GlPainter::FontPath(bool isBold) {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("MAZERALLY_FONT_DIR"); dir && *dir)
        return std::string(dir) + (isBold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    return isBold ? MAZERALLY_FONT_BOLD : MAZERALLY_FONT;
}

void GlPainter::LoadFontsAside() {
    if (!kAsideRunsBeside || fontsLoading.valid()) return;
    // The task writes to both fonts through this object, so they must be left alone until the
    // future has been collected.
    fontsLoading = RunAside([this] { return LoadFonts(); });
}

std::string GlPainter::FontComplaint(bool isBold) {
    return "mazerally: cannot read the font " + FontPath(isBold) + "; texts are not drawn\n";
}

std::string GlPainter::LoadFonts() {
    std::string complaints;
    for (bool isBold : {false, true})
        if (!(isBold ? bold : regular).Load(FontPath(isBold))) complaints += FontComplaint(isBold);
    return complaints;
}

bool GlPainter::BakeFonts(double seconds) {
    // The worker owns both fonts while the future is pending, so nothing may be baked here.
    if (fontsLoading.valid()) return true;
    const auto started = std::chrono::steady_clock::now();
    auto spent = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    for (bool isBold : {false, true}) {
        GlyphAtlas& font = isBold ? bold : regular;
        if (!fontBegun[size_t(isBold)]) {
            // Marked before the attempt, so a font that cannot be read is reported once here and
            // not begun again; BakeSome then returns true at once.
            fontBegun[size_t(isBold)] = true;
            if (!font.Begin(FontPath(isBold))) std::cerr << FontComplaint(isBold);
            if (spent() >= seconds) return false;
        }
        // The clock is read after a slice, so even with 0 seconds each call gets some work done:
        // one font begun or up to 16 glyphs baked.
        while (!font.BakeSome(kGlyphsPerSlice))
            if (spent() >= seconds) return false;
    }
    return true;
}

void GlPainter::AwaitFonts() {
    if (fontsLoading.valid()) std::cerr << fontsLoading.get();
    else BakeFonts(std::numeric_limits<double>::infinity());
}

void GlPainter::OpenAtlas() {
    if (atlasReady) return;
    atlasReady = true;
    // The fonts take the first page's top shelf, the taller first, so that texts share a page with pictures.
    bool boldFirst = bold.usedRows() > regular.usedRows();
    for (GlyphAtlas* font : {boldFirst ? &bold : &regular, boldFirst ? &regular : &bold})
        if (font->loaded() && atlas.Find(*font)) font->DropTexture();
}

bool GlPainter::Start() {
    LoadFontsAside();
    if (!sprite.Build(shaders::kVertex, shaders::kSprite, "sprite")) return false;
    // Plain quads, opaque tiles and dissolving items may wait: those programs are built after the first
    // frame (or at their first use).
    plain.BuildOnFirstUse(shaders::kVertex, shaders::kPlain, "plain");
    picture.BuildOnFirstUse(shaders::kVertex, shaders::kPicture, "picture");
    dissolve.BuildOnFirstUse(shaders::kVertex, shaders::kDissolve, "dissolve");
    return true;
}

void GlPainter::Paint(const DrawList& list) {
    AwaitFonts();
    if (framesPainted > 0) {   // the first frame is on screen by now
        plain.BuildPending();
        picture.BuildPending();
        dissolve.BuildPending();
        if (!referencePath) OpenAtlas();
    }
    batch.drawCalls = 0;
    batch.SetState({});
    glViewport(0, 0, list.width, list.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha: white at half alpha (0.5) over 0.2 gives
    // 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.width > 0 && list.height > 0) {
        PaintContext context{batch,   textures, atlas,   texelAtlas, sprite,     plain,      picture,
                             dissolve, regular,  bold,    list.width, list.height};
        // A 1280 pixel list showing 16 units gives 80; 0 without a camera makes TexelForPixel
        // false.
        context.pixelsPerUnit = list.hasCamera ? float(list.width) / list.view.unitsAcross : 0;
        context.reference = referencePath;
        context.atlasReady = atlasReady;
        float view[4] = {1, 1, 0, 0};
        if (list.hasCamera) WorldPainter::ViewOf(list.view, view);
        world.BeginFrame();
        ui.BeginFrame();
        // The world is painted only where the interface's opaque bands leave it to be seen.
        WorldRows rows = referencePath ? WorldRows{0, list.height} : WorldRows::Of(list);
        bool clipped = !rows.Whole(list.height);
        if (clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Scissor rows count from the bottom, and GL refuses a negative height, so crossed
            // rows become an empty box.
            glScissor(0, rows.bottom, list.width, std::max(rows.top - rows.bottom, 0));
        }
        for (const DrawCommand& command : list.commands) {
            if (clipped && !command.InWorld()) {
                // The collected world quads must be drawn while the scissor still holds; what
                // follows is unclipped.
                batch.Flush();
                glDisable(GL_SCISSOR_TEST);
                clipped = false;
            }
            if (command.InWorld()) world.Draw(command, context, view);
            else ui.Draw(command, context);
        }
        batch.Flush();
        if (clipped) glDisable(GL_SCISSOR_TEST);
        world.EndFrame();
        ui.EndFrame();
    }
    // Frames 120, 240 and so on sweep, after the flush, when no collected quad still needs a
    // texture.
    if (++framesPainted % 120 == 0) {
        textures.Sweep();
        atlas.Sweep();
        texelAtlas.Sweep();
    }
    drawCalls = batch.drawCalls;
}

}  // namespace mr

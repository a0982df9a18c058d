#pragma once
// Every sprite of the game, drawn by code and looked up by name. It can be drawn
// at once or part by part (behind a loading bar); the first part holds the pieces
// the loading scene always shows, the second its title (painted aside where it may
// come a frame late), each hint picture is a part of its own (drawn when its hint
// first shows), each car is one, and each further sprite one more.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/PartsMade.h"
#include "engine/draw/Image.h"

namespace mr {

class SpriteLibrary {
public:
    // Draws every sprite.
    static SpriteLibrary Build();
    // Number of parts the library is drawn in.
    static int PartCount();
    static constexpr const char* kLogoName = "ui_logo";   // the title's sprite
    // The part that holds the title.
    static int LogoPart();
    // The part that holds hint picture `n` (0 to HintPainter::kCount - 1), and its sprite name.
    static int HintPart(int n);
    static std::string HintName(int n);
    // Draws part `n` (0 to PartCount() - 1) unless it is drawn already.
    void DrawPart(int n);
    // Makes hint `n`'s part of a picture painted elsewhere (by HintPainter::Paint(n)) unless it is drawn already.
    void PutHint(int n, ImagePtr picture);
    // Makes the title's part of a picture painted elsewhere (by LogoPainter::Paint()) unless it is drawn already.
    void PutLogo(ImagePtr picture);
    // Draws every part not drawn yet.
    void DrawRest();
    // Whether part `n` is drawn.
    bool HasPart(int n) const;
    // The sprite of a name, or nullptr for an unknown name.
    ImagePtr Get(const std::string& name) const;
    // Every sprite name, sorted.
    std::vector<std::string> Names() const;

    // A picture of the maze drawn unturned at its own size (a chapter's road, block, wall, wall decoration or
    // road prop, or an item) that can be painted at any size.
    struct MazePicture {
        std::string name;
        int chapter = -1;   // the chapter it belongs to, -1 for every chapter's
        std::function<ImagePtr(int size)> paint;   // the tile `size` pixels square, one world unit wide
    };
    // Every such picture, in drawing order.
    static const std::vector<MazePicture>& MazePictures();

private:
    using Part = std::function<void(SpriteLibrary&)>;
    // The parts in drawing order.
    static const std::vector<Part>& Parts();
    // Adds the interface pieces the loading scene always shows.
    void AddLoadingScreen();
    // Adds the title.
    void AddLogo();
    // Adds hint picture `n`.
    void AddHint(int n);
    // Adds the five layers of one car model.
    void AddCar(int model);
    // One sprite by its name and its painter.
    struct Piece {
        std::string name;
        std::function<ImagePtr()> paint;
    };
    // The sprites after the cars, in drawing order: the enemy cars and the items, each chapter's road, block,
    // wall, decoration and road prop tiles, the parking and its barrier, the gate and its flag, the rest of
    // the interface.
    static std::vector<Piece> Pieces();
    // Stores a sprite under a name.
    void Put(const std::string& name, ImagePtr image);

    std::map<std::string, ImagePtr> sprites_;
    PartsMade made_;   // which parts are made
};

}  // namespace mr

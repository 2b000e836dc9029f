#ifndef DATAGEN_DATASET_H
#define DATAGEN_DATASET_H

#include "Buildings.h"
#include "ItemPictures.h"
#include "MapLayers.h"
#include "Paths.h"
#include "Raster.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// How a picture is drawn.
enum class Look {
    Cells,   // numbered cells, each a colour of its own with a thin outline
    Figures, // numbered figures facing their cell's direction, on the transparent colour
    Blades,  // sword strokes: a blade across each cell
    Frames,  // 3 by 3 blocks of frame tiles (panels of menus)
    Pattern, // seamless scrolling layers: the left half outside, the right half behind a window
    Screen,  // a full-screen picture with its name written on it
    Font,    // the dialogue font and its frame pieces
    FontAccents, // the font with two rows of Latin-1 accented letters below
    Tiles,   // a tile sheet: every tile with its value
    Digits,  // the status bar's digit sheet
    Labels,  // cells holding fixed texts (floor labels)
    Rain,
    Snow,
    Shade, // forest shade, a pattern repeating every 256 pixels
    Plan,  // a dungeon floor plan
    Cover, // its unexplored cover
    Icon,  // the window icon (BMP, black transparent)
    WorldMap, // the map screen's plan of an era's outdoor zones
    // The hero's sheets (HeroSheets.cpp).
    HeroBody,   // every pose block, a figure per facing and frame, in the tint's tunic
    HeroSword,  // stroke and spin blades with their hilts
    HeroShield, // the shield's four views, one per cell (cell facing = view)
    HeroSpin,   // the sparks of the spin's sweep, one per cell
    Shots, // shots, splashes, debris and puffs: a figure of their own (ShotSheets.cpp)
    Enemy, // an enemy kind's sheet: a creature of its own in every frame (EnemySheets.cpp)
    Items, // item pictures on the transparent colour; only styled cells are drawn
};

// How one cell of a sheet is drawn.
enum class CellStyle {
    Numbered, // a colour of its own, a thin outline and its index
    Outline,  // a cursor: only a thick outline
    MarkOn,   // a rank mark that is won: a gold medal
    MarkOff,  // one that is not: an empty grey ring
    RailLeft, // the volume rail: its left end, middle and right end
    RailMiddle,
    RailRight,
    Knob,    // the volume knob
    Pointer, // the menu cursor: an arrow pointing right
    Fish,    // a fish of the fish book (its id from its place on the pickup sheet)
};

struct Cell {
    int x, y, w, h;
    int facing = 1; // 0 up, 1 down, 2 left, 3 right
    CellStyle style = CellStyle::Numbered;
};

// A 3 by 3 block of 16 by 16 frame tiles. A banner block's centre tile is the
// screen backdrop rather than the inside of a panel.
// A plate may sit on its top-left corner tile, where a panel writes the label
// of its key: a raised cap over the border (block pixels, none when 0 wide).
struct FrameBlock {
    int x, y;
    bool banner = false;
    int plateX = 0, plateY = 0, plateW = 0, plateH = 0;
};

struct Picture {
    std::string path; // below data/
    int w = 0, h = 0; // the smallest size the program needs; rounded up to whole 16-pixel cells
    Look look = Look::Cells;
    bool keyed = true;       // false: the program loads it without colour key, so nothing is blue
    std::vector<Cell> cells; // empty: 16 by 16 cells over the whole picture
    std::vector<FrameBlock> frames;  // Frames: the 3 by 3 blocks of frame tiles
    std::vector<std::string> labels; // Labels: one text per cell
    Rgb tint{0, 0, 0};               // Figures: body colour (black: per cell)
    int firstTile = 0;               // Tiles: value of the sheet's first tile
    int period = 16;                 // Pattern: the scroll period, pixels
    // HeroBody: the falling frames in a column at x 194 from y 216 rather than
    // a row at y 194, and a demon's horns and eyes.
    bool fallsDown = false;
    bool demon = false;
    // A picture a program draws by its own hand, in place of its look.
    void (*draw)(Raster& r) = nullptr;
    // What a program draws by its own hand over its look.
    void (*over)(Raster& r) = nullptr;
};

// Cells of a regular grid appended to a picture; facing by column (columns % modulo
// mapped through the layout) for figure sheets.
void addGrid(Picture& p, int x0, int y0, int cw, int ch, int cols, int rows, int facingLayout = -1);

enum class TileKind {
    Plain,
    Floor,
    Grass,
    Wall,
    Tree,
    Rock,
    Pond,
    DeepWater,
    Ice,
    Pit,
    Bush,
    Chest,
    Torch,
    Switch,
    // What the hero acts on (TerrainTiles.cpp).
    Pot,
    Stone,      // lifted with the first gloves
    HeavyStone, // with the second
    Sign,
    ChestOpen,
    Shallow, // shallow water, walked through
    Stump,   // a cut bush
    Lifted,  // the bare patch a lifted thing leaves
    // The places of the zones (PlaceTiles.cpp).
    TorchLit,
    SwitchDown,
    StarSwitch,
    PadOff,
    PadOn,
    DoorOpen,
    DoorShut,
    Lock,
    BlockRaised,
    BlockLowered,
    Stairs,
    Cracked, // a wall or floor block a blast or a flame opens
    Lintel,  // drawn over a doorway: the beam above, clear below
    // Tracks and buildings (SceneryTiles.cpp).
    Path,
    HouseWall,
    HouseWindow,
    DoorTop, // the upper half of an open doorway
    Roof,
    RoofRidge,
    CastleWall,
    Battlement,
    Tower,
    GateArch, // over a castle's main gate
    Cliff,
    CliffTop,
    // The lie of the land besides trees, rocks and bushes (GroundTiles.cpp).
    Hedge,
    Flowers,
    Open, // open air: wholly transparent, so what a program draws under its ground shows
    // A shop's or a bar's counter: its front and its top (PlaceTiles.cpp).
    Counter,
    CounterTop,
    // Colour blocks of a second colour, beside the first's BlockRaised and
    // BlockLowered (PlaceTiles.cpp).
    BlockRaisedB,
    BlockLoweredB,
    // An open doorway's floor through a wall gap, its jamb on one side, and
    // the wall's top over it, clear below (PlaceTiles.cpp).
    DoorwayW,
    DoorwayE,
    DoorwayN,
    DoorwayS,
    WallTop,
};

// A run of tile numbers a program's rules give one role.
struct TileRole {
    int first, last;
    TileKind kind;
};
// The role of v among roles: false when none holds it.
template <std::size_t N> bool roleIn(const TileRole (&roles)[N], int v, TileKind& kind) {
    for (const TileRole& r : roles)
        if (v >= r.first && v <= r.last) {
            kind = r.kind;
            return true;
        }
    return false;
}

struct EdgeWall {
    char edge;    // 'L', 'R', 'T', 'B'
    int from, to; // the hero's coordinate along the edge, pixels
};

struct Point {
    int x, y;
};

struct Box {
    int x, y, w, h; // pixels
};

struct MapTiles;

struct ZoneMap {
    int zone = 0;
    int w = 0, h = 0; // pixels
    bool outdoor = false;
    std::vector<EdgeWall> walls;    // outdoors: edge stretches that must not be crossed
    std::vector<Point> clearPoints; // outdoors: landing points kept free of decoration
    std::vector<Box> actors;        // where the zone places actors, kept free too
    std::vector<Box> ownPlaces;     // dungeons: actors at places of their own, drawn over walls
    std::vector<Point> arrivals;    // indoors: hero positions that must be free
    std::vector<char> outerExits;   // indoors: sides of screen (0, 0) open to the outside
    std::vector<SpecialCell> special;
    // Outdoors: what the hero acts on besides the scattered bushes, pots,
    // stones, water and pits.
    std::vector<int> signTexts;  // one sign per text id
    std::vector<int> chestItems; // one closed chest per found-item id
    bool icy = false;            // ice patches suit the zone
    // Outdoors: the doors that get a building round them, and the boxes
    // (pixels) of places and their ways in and out, which stay as they are.
    std::vector<Doorway> doorways;
    std::vector<Box> keep;
    std::vector<Spot> pathEnds; // the cells in front of its doors and ways down
    std::vector<Spot> edgeEnds; // a cell of each side, or part of one, that leads on
    // Draws the zone's table of places over its generated layers.
    void (*places)(MapLayers&, const ZoneMap&, const MapTiles&) = nullptr;
};


// Ground tiles of the placeholder maps; 0 where a program has no such tile.
struct MapTiles {
    int floor, wall, grass, tree, rock, pond;
    int bush = 0, pot = 0, stone = 0, heavyStone = 0, sign = 0, chest = 0;
    int shallow = 0, deep = 0, pit = 0, ice = 0;
    BuildingTiles building{};
    int path = 0;
    int hedge = 0, flowers = 0;
};

struct Sound {
    std::string path; // below data/
    int id;
    bool noise;
};

struct Program;

// The shape of a program's tile sheets and map grid.
struct TileLayout {
    int sheets;        // tile sheets "motifs/image<n>.png", n from 1
    int tilesPerSheet; // tile value v lies on sheet v / tilesPerSheet + 1
    int gridCells;     // the map grid's capacity a side, in cells
};

// Everything a program reads from its data folder. Each program's generator
// links one of these, with its own tables.
struct Program {
    const char* name;
    std::vector<Picture> (*pictures)();
    std::vector<Sound> (*sounds)();
    std::vector<std::string> (*tunes)(); // paths below data/
    std::vector<ZoneMap> (*maps)();
    MapTiles tiles;
    TileKind (*tileKind)(int value);
    std::vector<ItemCell> (*items)(); // the item pictures of its sheets
    TileLayout layout;
    void (*icon)(Raster& r);          // the window icon's drawing, on black
    // The map screen's plan of a world map picture; none when null.
    void (*worldMap)(Raster& r, const Picture& p, const Program& prog);
};

// The generator's command line: <generator> <data folder>.
int runGenerator(const Program& prog, int argc, char** argv);

// One generated file: its path below data/ and its bytes.
struct DataFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// The whole data set of a program, in a fixed order, and its four parts.
std::vector<DataFile> buildDataSet(const Program& prog);
std::vector<DataFile> buildPictures(const Program& prog);
std::vector<DataFile> buildSounds(const Program& prog);
std::vector<DataFile> buildTunes(const Program& prog);
std::vector<DataFile> buildMaps(const Program& prog);

// Writes the data set below the given data folder and makes its save/ folder.
// Returns false (with a line on standard error) when a file cannot be written.
bool writeDataSet(const Program& prog, const std::string& dataDir);

// The drawing of one picture (Drawing.cpp).
Raster drawPicture(const Picture& p, const Program& prog);
// Pictograms over the status bar and pause menu sheets (MenuSheets.cpp).
void drawMenuSheets(Raster& r, const Picture& p);
// The hero's objects sheet (ItemSheets.cpp); false for any other picture.
bool drawItemSheets(Raster& r, const Picture& p);
int roundUp16(int v);
// The figures of a Shots picture; false when the file is not one of them.
bool drawShots(Raster& r, const Picture& p);

// An enemy sheet "ennemi<kind>.png" laid out by its cells' facings.
void drawEnemySheet(Raster& r, const Picture& p);
// The sheet "images/ennemi/ennemi<kind>.png" of cw by ch cells, `frames` of
// them in the kind's layout (0 a column per facing, 1 one row, 2 two side
// views), at least 240 by 240 and minH tall.
Picture enemySheet(int kind, int cw, int ch, int frames, int layout, int minH = 0);
// The base colour and figure of the tiles the hero acts on (TerrainTiles.cpp);
// false for other kinds.
bool terrainBase(TileKind kind, Rgb& base);
void drawTerrainFigure(Raster& r, int x, int y, TileKind kind);
// The characters, pickups, blocks and aimed shots (ActorSheets.cpp); false
// when the file is not one of them.
bool drawActorSheets(Raster& r, const Picture& p);

// A fish of the fish book (FishCells.cpp).
void drawFishCell(Raster& r, const Cell& c);
// The hero's sheets (HeroSheets.cpp), for the Hero... looks.
void drawHeroSheet(Raster& r, const Picture& p);

// What a program's hero sheets hold: a body sheet per tunic and the demon's,
// the swords, the shields and the spin's sparks.
struct HeroSheets {
    std::vector<Rgb> tunics; // arlen1.png, arlen2.png, ...
    Rgb demonTint;           // vaelarlen.png
    int bodyH;
    bool fallsDown, demonLook; // see Picture
    int swords;                // epee1.png (short blade) to epee<n>.png (long)
    std::vector<std::string> demonSwords;
    std::vector<std::string> demonShields;
    int shields; // bouclier1.png to bouclier<n>.png
};
void addHeroSheets(std::vector<Picture>& v, const HeroSheets& h);

// What a tile of the places shows (PlaceTiles.cpp); false for other kinds.
bool placeBase(TileKind kind, Rgb& base);
void drawPlaceFigure(Raster& r, int x, int y, TileKind kind);
// Walls, trees, hedges, bushes, rocks, ponds, flowers and pits (GroundTiles.cpp);
// false for other kinds.
bool groundBase(TileKind kind, Rgb& base);
void drawGroundFigure(Raster& r, int x, int y, TileKind kind);
// Water, ice, chests, tracks and buildings (SceneryTiles.cpp); false for other kinds.
bool sceneryBase(TileKind kind, Rgb& base);
void drawSceneryFigure(Raster& r, int x, int y, TileKind kind);

// The text of one map file (MapWriter.cpp).
std::string mapText(const ZoneMap& z, const Program& prog);

// Shorthands of the program tables' picture lists (PictureKit.cpp).
Picture pic(const std::string& path, int w, int h, Look look = Look::Cells, bool keyed = true);
Picture withCells(Picture p, std::initializer_list<Cell> cells);
// Cells of cw by ch over the whole (rounded) picture.
Picture grid(Picture p, int cw, int ch, int facingLayout = -1);
// A character's sheet: a column per facing (layout 0), one column (1) or two
// (2), and `rows` rows of frames of w by h.
Picture characterSheet(int kind, int w, int h, int layout, int rows);
// A column of floor labels, "+2" at the top to "-2".
Picture labels(const std::string& path);
// The map screen's sheets below images/carte/: the world map (drawn by the
// program's worldMap), the dungeon backdrop, both floor label columns, the
// hero mark and the compass marks.
void addMapScreenSheets(std::vector<Picture>& v);
// A banner block over a panel block, 48 pixels apart.
Picture panels(const std::string& path, int w, int h, bool keyed);
// The tile sheets of a program's layout, every tile with its value.
void addTileSheets(std::vector<Picture>& v, const TileLayout& layout);
// The dialogue font, the dialogue's heart cells and the text frames with
// their two cursors.
Picture fontSheet();
// brenmoor's: its credits write accented letters.
Picture fontSheetAccents();
Picture heartsSheet();
Picture textFrames();
// The front end's screens, cursors, frames and intro layers; the title plate
// is the program's own size.
void addFrontEnd(std::vector<Picture>& v, int titleW, int titleH);
// A path as the program names it ("data/...") made relative to data/.
std::string belowData(const std::string& path);
// Sounds 0 to count - 1 at the files the program names; the noisy ones are
// drawn as noise rather than a tone.
std::vector<Sound> soundFiles(int count, std::string (*file)(int id),
                              std::initializer_list<int> noisy);
// The tunes at the files the program names.
std::vector<std::string> tuneFiles(const std::vector<std::string>& files);
// A zone of cols by rows screens of 320 by 240.
ZoneMap zoneOfScreens(int zone, int cols, int rows, bool outdoor);

#endif

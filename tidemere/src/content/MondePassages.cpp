// The opened forms of doors and passages, and the shut doors and chests the
// maps start with. They write layers only, so the data set generator draws
// through the same functions the running world uses.
#include "Jeu.h"
#include "Lieux.h"
#include "Monde.h"

#include <memory>

namespace {

// The writers below drop whatever falls outside the grid, so a shape anchored near an edge is cut
// off there instead of writing out of bounds.
bool dansCellules(int i, int j) {
    return i >= 0 && i < Monde::CELLS && j >= 0 && j < Monde::CELLS;
}

void sol(Monde::Layers& l, int i, int j, int v) {
    if (dansCellules(i, j)) l.motif.set(i, j, v);
}
void air(Monde::Layers& l, int i, int j, int v) {
    if (dansCellules(i, j)) l.air.set(i, j, v);
}
void contenu(Monde::Layers& l, int i, int j, int v) {
    if (dansCellules(i, j)) l.contenu.set(i, j, v);
}
// Takes half-cells, not cells: this grid runs to QUARTERS on each side.
void mur(Monde::Layers& l, int i, int j, int v) {
    if (i >= 0 && i < Monde::QUARTERS && j >= 0 && j < Monde::QUARTERS) l.mur.set(i, j, v);
}
// Takes a cell and gives the same code to its four half-cells, (2i, 2j) to (2i + 1, 2j + 1).
void murs(Monde::Layers& l, int i, int j, int v) {
    for (int q = 0; q < 4; q++)
        mur(l, 2 * i + q % 2, 2 * j + q / 2, v);
}
// Takes half-cells with both ends included, so equal bounds make a strip one half-cell wide.
void murRect(Monde::Layers& l, int hx0, int hx1, int hy0, int hy1, int v) {
    for (int a = hx0; a <= hx1; a++)
        for (int b = hy0; b <= hy1; b++)
            mur(l, a, b, v);
}

// ---- Shapes V and H ----

struct Jeux {
    // Read row by row. V uses eight, two to a row; H uses all twelve, four to a row. The unused
    // ones stay 0 and are not drawn.
    int sol[12];
    // V draws all four over its two middle rows, H just the first two over the middle of its
    // passage.
    int air[4];
};

// Tiles of the doorways of the indoor zones, in the order their shape writes.
const Jeux V46 = {{2771, 2772, 2773, 2774, 2765, 2766, 2767, 2768}, {2775, 2776, 2769, 2770}};
const Jeux H46 = {{2784, 2785, 2777, 2778, 2786, 2787, 2779, 2780, 2788, 2789, 2781, 2782},
                  {2790, 2783}};
const Jeux V48 = {{3143, 3144, 3145, 3146, 3137, 3138, 3139, 3140}, {3147, 3148, 3141, 3142}};
const Jeux H48 = {{3156, 3157, 3149, 3150, 3158, 3159, 3151, 3152, 3160, 3161, 3153, 3154},
                  {3162, 3155}};
const Jeux V48k4 = {{3337, 3338, 3339, 3340, 3327, 3328, 3329, 3330}, {3341, 3342, 3331, 3332}};
const Jeux V49 = {{3385, 3386, 3432, 3433, 3428, 3429, 3382, 3383}, {3434, 3435, 3430, 3431}};
const Jeux H49 = {{3397, 3441, 3436, 3391, 3399, 3442, 3437, 3393, 3401, 3443, 3438, 3395},
                  {3444, 3439}};
const Jeux V50 = {{3622, 3623, 3624, 3625, 3616, 3617, 3618, 3619}, {3626, 3627, 3620, 3621}};
const Jeux H50 = {{3635, 3636, 3628, 3629, 3637, 3638, 3630, 3631, 3639, 3640, 3632, 3633},
                  {3641, 3634}};
const Jeux H50k3 = {{3726, 3727, 3719, 3720, 3728, 3729, 3721, 3722, 3730, 3731, 3723, 3724},
                    {3732, 3725}};
const Jeux V50k4 = {{3747, 3748, 3749, 3750, 3741, 3742, 3743, 3744}, {3751, 3752, 3745, 3746}};
const Jeux V51 = {{5041, 5042, 5043, 5044, 5035, 5036, 5037, 5038}, {5045, 5046, 5039, 5040}};
const Jeux H51 = {{5054, 5055, 5047, 5048, 5056, 5057, 5049, 5050, 5058, 5059, 5051, 5052},
                  {5060, 5053}};
const Jeux H51k3 = {{5145, 5146, 5138, 5139, 5147, 5148, 5140, 5141, 5149, 5150, 5142, 5143},
                    {5151, 5144}};
const Jeux V51k4 = {{5195, 5196, 5197, 5198, 5189, 5190, 5191, 5192}, {5199, 5200, 5193, 5194}};
const Jeux V52 = {{3852, 3853, 3854, 3855, 3846, 3847, 3848, 3849}, {3856, 3857, 3850, 3851}};
const Jeux H52 = {{3865, 3866, 3858, 3859, 3867, 3868, 3860, 3861, 3869, 3870, 3862, 3863},
                  {3871, 3864}};
const Jeux V53 = {{5292, 5293, 5294, 5295, 5286, 5287, 5288, 5289}, {5296, 5297, 5290, 5291}};
const Jeux H53 = {{5305, 5306, 5298, 5299, 5307, 5308, 5300, 5301, 5309, 5310, 5302, 5303},
                  {5311, 5304}};
const Jeux V54 = {{5485, 5486, 5487, 5488, 5479, 5480, 5481, 5482}, {5489, 5490, 5483, 5484}};
const Jeux H54 = {{5498, 5499, 5491, 5492, 5500, 5501, 5493, 5494, 5502, 5503, 5495, 5496},
                  {5504, 5497}};
const Jeux V55 = {{5674, 5675, 5676, 5677, 5668, 5669, 5670, 5671}, {5678, 5679, 5672, 5673}};
const Jeux H55 = {{5687, 5688, 5680, 5681, 5689, 5690, 5682, 5683, 5691, 5692, 5684, 5685},
                  {5693, 5686}};
const Jeux V55k4 = {{5844, 5845, 5846, 5847, 5838, 5839, 5840, 5841}, {5848, 5849, 5842, 5843}};
const Jeux V56 = {{5920, 5921, 5922, 5923, 5914, 5915, 5916, 5917}, {5924, 5925, 5918, 5919}};
const Jeux H56 = {{5933, 5934, 5926, 5927, 5935, 5936, 5928, 5929, 5937, 5938, 5930, 5931},
                  {5939, 5932}};
const Jeux V57 = {{6036, 6037, 6038, 6039, 6030, 6031, 6032, 6033}, {6040, 6041, 6034, 6035}};
const Jeux H57 = {{6049, 6050, 6042, 6043, 6051, 6052, 6044, 6045, 6053, 6054, 6046, 6047},
                  {6055, 6048}};
const Jeux V57b = {{6160, 6161, 6162, 6163, 6154, 6155, 6156, 6157}, {6164, 6165, 6158, 6159}};
const Jeux H57b = {{6173, 6174, 6166, 6167, 6175, 6176, 6168, 6169, 6177, 6178, 6170, 6171},
                   {6179, 6172}};
const Jeux V57k4 = {{6234, 6235, 6236, 6237, 6228, 6229, 6230, 6231}, {6238, 6239, 6232, 6233}};
const Jeux V58 = {{6386, 6387, 6388, 6389, 6380, 6381, 6382, 6383}, {6390, 6391, 6384, 6385}};
const Jeux H58 = {{6399, 6400, 6392, 6393, 6401, 6402, 6394, 6395, 6403, 6404, 6396, 6397},
                  {6405, 6398}};
const Jeux H58k3 = {{6433, 6434, 6426, 6427, 6435, 6436, 6428, 6429, 6437, 6438, 6430, 6431},
                    {6439, 6432}};
const Jeux V59 = {{6542, 6543, 6544, 6545, 6536, 6537, 6538, 6539}, {6534, 6535, 6540, 6541}};
const Jeux H59 = {{6553, 6554, 6546, 6547, 6555, 6556, 6548, 6549, 6557, 6558, 6550, 6551},
                  {6559, 6552}};
const Jeux V60 = {{6689, 6690, 6691, 6692, 6683, 6684, 6685, 6686}, {6693, 6694, 6687, 6688}};
const Jeux H60 = {{6702, 6703, 6695, 6696, 6704, 6705, 6697, 6698, 6706, 6707, 6699, 6700},
                  {6708, 6701}};
const Jeux VGrotte = {{2244, 2245, 2246, 2247, 2238, 2239, 2240, 2241}, {2236, 2237, 2242, 2243}};
const Jeux HGrotte = {{2255, 2256, 2248, 2249, 2257, 2258, 2250, 2251, 2259, 2260, 2252, 2253},
                      {2261, 2254}};
const Jeux V150 = {{2424, 2425, 2426, 2427, 2418, 2419, 2420, 2421}, {2428, 2429, 2422, 2423}};
const Jeux H150 = {{2437, 2438, 2430, 2431, 2439, 2440, 2432, 2433, 2441, 2442, 2434, 2435},
                   {2443, 2436}};
const Jeux H154 = {{2675, 2676, 2668, 2669, 2677, 2678, 2670, 2671, 2679, 2680, 2672, 2673},
                   {2681, 2674}};
// The right half of this doorway, two ground tiles in each row and the second upper tile, is the
// one of HGrotte; only the left half has its own tiles.
const Jeux H154k4 = {{2698, 2699, 2248, 2249, 2700, 2701, 2250, 2251, 2702, 2703, 2252, 2253},
                     {2704, 2254}};
const Jeux V155 = {{4745, 4746, 4747, 4748, 4739, 4740, 4741, 4742}, {4749, 4750, 4743, 4744}};

// Ties a zone's door kind to a shape and its tiles. The kind is a number within the zone, so the
// same one may name another shape elsewhere: kind 4 is V in zone 155 and H in zone 154.
struct Porte {
    int zone, kind;
    // Both ends are included. They let one zone change tiles by row, as zone 57 does between rows
    // 104 and 105.
    int rangMin, rangMax; // rows of the anchor this set serves
    char forme;           // 'V' or 'H'
    const Jeux* jeux;
    // Lets a zone reuse another's list when its tiles follow in the same order: zone 47 takes V46
    // with 200 added, so 2771 becomes 2971.
    int plus; // added to every tile
};

// One past the last row of the grid, so a range that ends here has no upper limit in practice.
const int TOUT = Monde::CELLS;

// The first row that fits is used, so the row ranges given for one zone and kind should not
// overlap.
const Porte PORTES[] = {
    {46, 0, 0, TOUT, 'V', &V46, 0},       {46, 1, 0, TOUT, 'H', &H46, 0},
    {47, 0, 0, TOUT, 'V', &V46, 200},     {47, 1, 0, TOUT, 'H', &H46, 200},
    {48, 0, 0, TOUT, 'V', &V48, 0},       {48, 1, 0, TOUT, 'H', &H48, 0},
    {48, 4, 0, TOUT, 'V', &V48k4, 0},     {49, 0, 0, TOUT, 'V', &V49, 0},
    {49, 1, 0, TOUT, 'H', &H49, 0},       {50, 0, 0, TOUT, 'V', &V50, 0},
    {50, 1, 0, TOUT, 'H', &H50, 0},       {50, 3, 0, TOUT, 'H', &H50k3, 0},
    {50, 4, 0, TOUT, 'V', &V50k4, 0},     {51, 0, 0, TOUT, 'V', &V51, 0},
    {51, 1, 0, TOUT, 'H', &H51, 0},       {51, 3, 0, TOUT, 'H', &H51k3, 0},
    {51, 4, 0, TOUT, 'V', &V51k4, 0},     {52, 0, 0, TOUT, 'V', &V52, 0},
    {52, 1, 0, TOUT, 'H', &H52, 0},       {53, 0, 0, TOUT, 'V', &V53, 0},
    {53, 1, 0, TOUT, 'H', &H53, 0},       {54, 0, 0, TOUT, 'V', &V54, 0},
    {54, 1, 0, TOUT, 'H', &H54, 0},       {55, 0, 0, TOUT, 'V', &V55, 0},
    {55, 1, 0, TOUT, 'H', &H55, 0},       {55, 4, 0, TOUT, 'V', &V55k4, 0},
    {56, 0, 0, TOUT, 'V', &V56, 0},       {56, 1, 0, TOUT, 'H', &H56, 0},
    {57, 0, 0, 104, 'V', &V57, 0},        {57, 1, 0, 104, 'H', &H57, 0},
    {57, 0, 105, TOUT, 'V', &V57b, 0},    {57, 1, 105, TOUT, 'H', &H57b, 0},
    {57, 4, 0, TOUT, 'V', &V57k4, 0},     {58, 0, 0, TOUT, 'V', &V58, 0},
    {58, 1, 0, TOUT, 'H', &H58, 0},       {58, 3, 0, TOUT, 'H', &H58k3, 0},
    {59, 0, 0, TOUT, 'V', &V59, 0},       {59, 1, 0, TOUT, 'H', &H59, 0},
    {60, 0, 0, TOUT, 'V', &V60, 0},       {60, 1, 0, TOUT, 'H', &H60, 0},
    {63, 0, 0, TOUT, 'V', &VGrotte, 0},   {63, 4, 0, TOUT, 'V', &VGrotte, 0},
    {63, 1, 0, TOUT, 'H', &HGrotte, 0},   {63, 3, 0, TOUT, 'H', &HGrotte, 0},
    {67, 0, 0, TOUT, 'V', &VGrotte, 0},   {67, 4, 0, TOUT, 'V', &VGrotte, 0},
    {67, 1, 0, TOUT, 'H', &HGrotte, 0},   {67, 3, 0, TOUT, 'H', &HGrotte, 0},
    {68, 0, 0, TOUT, 'V', &VGrotte, 0},   {68, 4, 0, TOUT, 'V', &VGrotte, 0},
    {68, 1, 0, TOUT, 'H', &HGrotte, 0},   {68, 3, 0, TOUT, 'H', &HGrotte, 0},
    {69, 0, 0, TOUT, 'V', &VGrotte, 0},   {69, 4, 0, TOUT, 'V', &VGrotte, 0},
    {69, 1, 0, TOUT, 'H', &HGrotte, 0},   {69, 3, 0, TOUT, 'H', &HGrotte, 0},
    {137, 0, 0, TOUT, 'V', &VGrotte, 0},  {137, 4, 0, TOUT, 'V', &VGrotte, 0},
    {137, 1, 0, TOUT, 'H', &HGrotte, 0},  {137, 3, 0, TOUT, 'H', &HGrotte, 0},
    {150, 0, 0, TOUT, 'V', &V150, 0},     {150, 1, 0, TOUT, 'H', &H150, 0},
    {150, 10, 0, TOUT, 'V', &VGrotte, 0}, {150, 11, 0, TOUT, 'H', &HGrotte, 0},
    {154, 1, 0, TOUT, 'H', &H154, 0},     {154, 4, 0, TOUT, 'H', &H154k4, 0},
    {155, 4, 0, TOUT, 'V', &V155, 0},
};

// A doorway between a room above and one below, 2 cells wide and 4 high. The anchor is the left
// cell of its third row, so it starts two rows higher.
void formeV(Monde::Layers& l, int tx, int ty, const Jeux& j, int plus) {
    for (int k = 0; k < 8; k++)
        sol(l, tx + k % 2, ty - 2 + k / 2, j.sol[k] + plus);
    // The upper layer covers the two middle rows, ty - 1 and ty, where the hero passes under the
    // wall.
    for (int k = 0; k < 4; k++)
        air(l, tx + k % 2, ty - 1 + k / 2, j.air[k] + plus);
    // Opens the two inner half-columns and leaves the outer ones as jambs. At anchor (20, 6) that
    // is half-columns 41 and 42, rows 9 to 15; half-row 8, the very top of the doorway, keeps its
    // code.
    murRect(l, 2 * tx + 1, 2 * tx + 2, 2 * ty - 3, 2 * ty + 3, 0);
}

// The same passage turned sideways, 4 cells wide and 3 high. The anchor is the third cell of its
// top row, so the shape starts two columns to the left.
void formeH(Monde::Layers& l, int tx, int ty, const Jeux& j, int plus) {
    for (int k = 0; k < 12; k++)
        sol(l, tx - 2 + k % 4, ty + k / 4, j.sol[k] + plus);
    air(l, tx - 1, ty + 1, j.air[0] + plus);
    air(l, tx, ty + 1, j.air[1] + plus);
    // The way through is the middle row of cells. At anchor (20, 6) it is half-rows 14 and 15,
    // half-columns 37 to 43; the leftmost half-column, 36, keeps its code.
    murRect(l, 2 * tx - 3, 2 * tx + 3, 2 * ty + 2, 2 * ty + 3, 0);
}

// ---- Pits and holes ----

struct Fosse {
    // A rectangle of w by h cells drawn from nine tiles, with the anchor at its top left cell.
    int zone, kind, w, h;
    int coins[4]; // top-left, top-right, bottom-left, bottom-right
    int haut, gauche, droite, bas, dedans;
};

// The first two differ in size alone and share their tiles.
const Fosse FOSSES[] = {
    {48, 5, 14, 9, {3265, 3267, 3270, 3272}, 3266, 3268, 3269, 3271, 3277},
    {48, 6, 12, 7, {3265, 3267, 3270, 3272}, 3266, 3268, 3269, 3271, 3277},
    {48, 7, 4, 4, {3278, 3280, 3283, 3285}, 3279, 3281, 3282, 3284, 3290},
};

// Each cell picks its tile by the edges it touches, so any size from 2 by 2 up comes out with its
// four corners.
void fosse(Monde::Layers& l, int tx, int ty, const Fosse& f) {
    for (int i = 0; i < f.w; i++)
        for (int j = 0; j < f.h; j++) {
            const bool g = i == 0, d = i == f.w - 1, h = j == 0, b = j == f.h - 1;
            int v = f.dedans;
            // The top and bottom rows are settled first because the corners belong to them; the
            // side tests further down then concern the rows between. In the 4 by 4 pit the top row
            // reads 3278, 3279, 3279, 3280.
            if (h)
                v = g ? f.coins[0] : d ? f.coins[1] : f.haut;
            else if (b)
                v = g ? f.coins[2] : d ? f.coins[3] : f.bas;
            else if (g)
                v = f.gauche;
            else if (d)
                v = f.droite;
            sol(l, tx + i, ty + j, v);
            // Code -1 goes on the whole cell, edges included, as it does for the holes of kind 8.
            murs(l, tx + i, ty + j, -1);
        }
}

// A hole of 2 by 2 cells, all served by kind 8; the zone alone chooses the tiles.
struct Trou {
    int zone;
    int tuiles[4]; // top row, then bottom row
};

const Trou TROUS[] = {
    {50, {3694, 3696, 3700, 3702}},
    {53, {5373, 5375, 5379, 5381}},
    {54, {5566, 5568, 5572, 5574}},
};

// ---- Outdoor kinds ----

void porteDehors(Monde::Layers& l, int tx, int ty, int bas0, int bas1) {
    // The upper pair is common to the three doors drawn this way; the caller supplies the lower
    // pair.
    sol(l, tx, ty, 534);
    sol(l, tx + 1, ty, 535);
    sol(l, tx, ty + 1, bas0);
    sol(l, tx + 1, ty + 1, bas1);
    // Frees the two inner half-columns, starting from the lower half of the top cells, so their
    // upper half and both jambs keep the codes they had.
    murRect(l, 2 * tx + 1, 2 * tx + 2, 2 * ty + 1, 2 * ty + 3, 0);
}

// Kinds here have their own numbering, separate from the indoor ones, and a kind without a case
// changes nothing.
void dehors(Monde::Layers& l, int tx, int ty, int kind) {
    switch (kind) {
    case 0:
        porteDehors(l, tx, ty, 536, 537);
        break;
    case 1:
        porteDehors(l, tx, ty, 792, 793);
        break;
    case 5:
        porteDehors(l, tx, ty, 4488, 4489);
        break;
    case 2:
        // Nine tiles in sequence, 1934 to 1942, three to a row from the anchor.
        for (int k = 0; k < 9; k++)
            sol(l, tx + k % 3, ty + k / 3, 1934 + k);
        // The middle column becomes the way through: nothing overhead, no content left and no wall
        // over all three rows.
        for (int j = 0; j < 3; j++) {
            air(l, tx + 1, ty + j, 0);
            contenu(l, tx + 1, ty + j, 0);
            murs(l, tx + 1, ty + j, 0);
        }
        // The outer half-cells on either side of the bottom row are set to 1, so the hero cannot
        // slip in beside the middle column there. Only the upper half of that row is concerned.
        mur(l, 2 * tx, 2 * ty + 4, 1);
        mur(l, 2 * tx + 5, 2 * ty + 4, 1);
        break;
    case 3: {
        // The ground stays as it is. In the upper layer the two end tiles are put on cells tx and
        // tx + 5, and the four between them are removed.
        const int haut[6] = {2018, 0, 0, 0, 0, 2019};
        for (int k = 0; k < 6; k++)
            air(l, tx + k, ty, haut[k]);
        air(l, tx + 2, ty + 1, 0);
        air(l, tx + 3, ty + 1, 0);
        // Clears the upper half of the four middle cells, tx + 1 to tx + 4, and leaves the two end
        // cells as they were.
        murRect(l, 2 * tx + 2, 2 * tx + 9, 2 * ty, 2 * ty, 0);
        break;
    }
    case 4:
        // What stood overhead one row above the anchor goes as well; otherwise it would hang over
        // the opened doorway.
        air(l, tx, ty - 1, 0);
        air(l, tx + 1, ty - 1, 0);
        sol(l, tx, ty, 158);
        sol(l, tx + 1, ty, 159);
        for (int i = 0; i < 2; i++) {
            murs(l, tx + i, ty, 0);
            // The content is emptied along with the wall, so the open doorway keeps nothing of the
            // door that stood there.
            contenu(l, tx + i, ty, 0);
        }
        break;
    default:
        break;
    }
}

// Indoor kinds of their own shape; false when the zone does not list the kind.
bool autre(Monde::Layers& l, int zone, int tx, int ty, int kind) {
    // Pits are looked up first, by zone and kind together; the cases after them each name their
    // own zones.
    for (const Fosse& f : FOSSES)
        if (f.zone == zone && f.kind == kind) {
            fosse(l, tx, ty, f);
            return true;
        }
    if (kind == 8)
        for (const Trou& t : TROUS)
            if (t.zone == zone) {
                // Walks the hole row by row: k = 2 is the left cell of the second row.
                for (int k = 0; k < 4; k++) {
                    sol(l, tx + k % 2, ty + k / 2, t.tuiles[k]);
                    murs(l, tx + k % 2, ty + k / 2, -1);
                }
                return true;
            }
    // Four cells wide and three high; the upper two rows have one tile each and the last row has
    // its own ends.
    if (zone == 55 && kind == 9) {
        const int bas[4] = {5805, 5803, 5803, 5806};
        for (int i = 0; i < 4; i++) {
            sol(l, tx + i, ty, 5798);
            sol(l, tx + i, ty + 1, 5809);
            sol(l, tx + i, ty + 2, bas[i]);
            for (int j = 0; j < 3; j++)
                murs(l, tx + i, ty + j, -1);
        }
        // A line far wider than the drawing: 18 cells, from tx - 9 to tx + 8, on the lower half of
        // row ty + 1. It comes last because the loop above gives that same row code -1.
        murRect(l, 2 * tx - 18, 2 * tx + 17, 2 * ty + 3, 2 * ty + 3, 2);
        return true;
    }
    if (zone == 56 && kind == 9) { // the anchor is a pixel here
        // Offset, then divided down to half-cells of 8 pixels. An anchor of (100, 100) gives 103 /
        // 8 = 12 and 111 / 8 = 13, so half-cells 12 to 13 by 13 to 14 are opened, and no tile
        // changes.
        const int hx = (tx + 3) / 8, hy = (ty + 11) / 8;
        murRect(l, hx, hx + 1, hy, hy + 1, 0);
        return true;
    }
    // The anchor is the row above the doorway: its upper tiles are removed, while the ground and
    // the walk codes change one row lower.
    if ((zone == 64 || zone == 70) && kind == 0) {
        air(l, tx, ty, 0);
        air(l, tx + 1, ty, 0);
        sol(l, tx, ty + 1, 158);
        sol(l, tx + 1, ty + 1, 159);
        murs(l, tx, ty + 1, 0);
        murs(l, tx + 1, ty + 1, 0);
        return true;
    }
    // Just a change of two ground tiles, 3417 for kind 1 and 3416 for kind 10; the walk codes are
    // not touched.
    if ((zone == 64 || zone == 70) && (kind == 1 || kind == 10)) {
        sol(l, tx, ty, kind == 1 ? 3417 : 3416);
        sol(l, tx + 1, ty, kind == 1 ? 3417 : 3416);
        return true;
    }
    return false;
}

// ---- Shut forms ----

// The first tiles of each dungeon's shut doors, by the rows of the anchor they
// serve: a 2 by 2 door in a top wall, a 2 by 3 door in a left wall. A door in
// the facing wall of the room beyond takes the tiles that follow them. Where a
// dungeon shuts no side door of its own, it takes the first dungeon's.
struct Fermee {
    // Anchor rows served, both ends included, as for Porte.
    int zone, rangMin, rangMax;
    int haut, gauche;
};

// Zones 58, 59, 60 and 137 give 2823 for their side doors, the first dungeon's tiles.
const Fermee FERMEES[] = {
    {46, 0, TOUT, 2815, 2823},   {47, 0, TOUT, 3015, 3023},  {48, 0, TOUT, 3187, 3195},
    {49, 0, TOUT, 3450, 3458},   {50, 0, TOUT, 3666, 3674},  {51, 0, TOUT, 5085, 5093},
    {52, 0, TOUT, 3892, 3900},   {53, 0, TOUT, 5332, 5340},  {54, 0, TOUT, 5525, 5533},
    {55, 0, TOUT, 5714, 5722},   {56, 0, TOUT, 5960, 5968},  {57, 0, 104, 6076, 6084},
    {57, 105, TOUT, 6192, 6200}, {58, 0, TOUT, 6418, 2823},  {59, 0, TOUT, 6568, 2823},
    {60, 0, TOUT, 6729, 2823},   {137, 0, TOUT, 2282, 2823},
};
// Its own zone and rows are never compared: it answers for whatever the table does not list.
const Fermee DEFAUT = {0, 0, TOUT, 2815, 2823};
// The number of tiles in one door, 2 by 2 and 2 by 3: added to the first tile, it leads to the
// door of the facing wall.
const int BAS_EN_PLUS = 4, DROITE_EN_PLUS = 6;

// Never comes back empty, so callers use the result untested. It refers to constant data and may
// be kept.
const Fermee& fermee(int zone, int ty) {
    for (const Fermee& f : FERMEES)
        if (f.zone == zone && ty >= f.rangMin && ty <= f.rangMax) return f;
    return DEFAUT;
}

// A shut door in the top wall of the room below the anchor, or with dessus in
// the bottom wall of the room above it.
void porteFermeeV(Monde::Layers& l, int tx, int ty, int s, bool dessus) {
    // Walk codes by half-row from top to bottom, first for a door in a top wall, then for one in a
    // bottom wall. The bool picks the list.
    static const int codes[2][4] = {{2, 3, 1, 0}, {0, 1, 4, 2}};
    // The two cells just above the anchor, so doors shut on both sides of one passage meet at row
    // ty without overlapping.
    const int cy = dessus ? ty - 2 : ty;
    if (dessus) s += BAS_EN_PLUS;
    for (int k = 0; k < 4; k++) {
        const int i = tx + k % 2, j = cy + k / 2;
        sol(l, i, j, s + k);
        murs(l, i, j, 0);
        contenu(l, i, j, 0);
        // Only the lower row of the door loses its upper tiles; those of the first row remain.
        if (k >= 2) air(l, i, j, 0);
    }
    // Each pass covers one half-row over the door's full width, and the four together replace
    // every code set in the loop above. In a top wall the codes are 2, 3, 1 and 0 going down.
    for (int r = 0; r < 4; r++)
        murRect(l, 2 * tx, 2 * tx + 3, 2 * cy + r, 2 * cy + r, codes[dessus][r]);
}

// A shut door in the left wall of the room right of the anchor, or with
// aGauche in the right wall of the room left of it.
void porteFermeeH(Monde::Layers& l, int tx, int ty, int s, bool aGauche) {
    // The same idea turned sideways: walk codes by half-column from left to right, for a left wall
    // and then for a right wall.
    static const int codes[2][4] = {{2, 5, 1, 0}, {0, 1, 6, 2}};
    const int cx = aGauche ? tx - 2 : tx;
    if (aGauche) s += DROITE_EN_PLUS;
    for (int k = 0; k < 6; k++) {
        const int i = cx + k % 2, j = ty + k / 2;
        sol(l, i, j, s + k);
        murs(l, i, j, 0);
        contenu(l, i, j, 0);
    }
    // Only one cell is cleared overhead, the right one of the middle row.
    air(l, cx + 1, ty + 1, 0);
    // Four half-columns, each over the six half-rows of the door, replace the codes set just
    // before.
    for (int c = 0; c < 4; c++)
        murRect(l, 2 * cx + c, 2 * cx + c, 2 * ty, 2 * ty + 5, codes[aGauche][c]);
}

// A locked door fills its whole doorway, the lock on the side it faces; the
// lock's inner half blocks so the hero's probe lands on the lock tile.
void porteVerrou(Monde::Layers& l, int zone, int tx, int ty, int kind, int cote, int t0, int t1) {
    // Kind 0 is the upright doorway and any other the sideways one. Each is drawn as the two
    // facing shut doors side by side, blocked throughout, and then the lock is laid over one end.
    const Fermee& f = fermee(zone, ty);
    if (kind == 0) {
        for (int j = ty - 2; j <= ty + 1; j++)
            for (int i = tx; i <= tx + 1; i++) {
                // Rows above the anchor take the bottom wall door, the others the top wall door.
                // In zone 46, with 2815 as first tile, cell (tx + 1, ty - 1) gives 2815 + 4 + 1 +
                // 2 = 2822, and cell (tx, ty) gives 2815. The + 2 keeps the remainder from going
                // negative above the anchor.
                sol(l, i, j,
                    f.haut + (j < ty ? BAS_EN_PLUS : 0) + (i - tx) + 2 * ((j - ty + 2) % 2));
                murs(l, i, j, 1);
            }
        // Side 1 puts the lock on the topmost row of the doorway, any other side on the lowest.
        const int j = cote == 1 ? ty - 2 : ty + 1;
        sol(l, tx, j, t0);
        sol(l, tx + 1, j, t1);
        // Of the lock's two half-rows, the outer one is opened and the inner one blocks. This has
        // to come after the loop, which gave code 1 to every cell.
        murRect(l, 2 * tx, 2 * tx + 3, 2 * j, 2 * j, cote == 1 ? 0 : 2);
        murRect(l, 2 * tx, 2 * tx + 3, 2 * j + 1, 2 * j + 1, cote == 1 ? 2 : 0);
        return;
    }
    for (int j = ty; j <= ty + 2; j++)
        for (int i = tx - 2; i <= tx + 1; i++) {
            // In zone 46, with 2823 as first tile, cell (tx - 1, ty + 2) gives 2823 + 6 + 1 + 4 =
            // 2834, the last of the twelve. Adding 2 before the remainder matters, since -1 % 2 is
            // -1 in C++.
            sol(l, i, j,
                f.gauche + (i < tx ? DROITE_EN_PLUS : 0) + (i - tx + 2) % 2 + 2 * (j - ty));
            murs(l, i, j, 1);
        }
    // The whole lock column stops the hero at one depth, so any step of his
    // within the door's middle row probes the lock.
    const int i = cote == 2 ? tx - 2 : tx + 1;
    // One tile only, in the middle row, though the codes that follow apply to all three rows. t0
    // serves side 2, the left end, and t1 the right end.
    sol(l, i, ty + 1, cote == 2 ? t0 : t1);
    murRect(l, 2 * i, 2 * i, 2 * ty, 2 * ty + 5, cote == 2 ? 0 : 2);
    murRect(l, 2 * i + 1, 2 * i + 1, 2 * ty, 2 * ty + 5, cote == 2 ? 2 : 0);
}

// Per dungeon: the boss lock, the two pairs for upright key doors, and the two single tiles for
// sideways ones. The entries are drawn as they stand, so where they are 0 a door of that sort
// would be given tile 0.
const Monde::Serrure SERRURES[] = {
    {46, {2813, 2814}, {2793, 2794, 2795, 2796}, {2801, 2808}},
    {47, {3013, 3014}, {2993, 2994, 2995, 2996}, {3001, 3008}},
    {48, {3185, 3186}, {3165, 3166, 3167, 3168}, {3173, 3180}},
    {49, {3448, 3449}, {3406, 3407, 3408, 3409}, {3424, 3415}},
    {50, {3664, 3665}, {3644, 3645, 3646, 3647}, {3658, 3653}},
    {51, {5083, 5084}, {5063, 5064, 5065, 5066}, {5077, 5072}},
    {52, {3914, 3915}, {0, 0, 0, 0}, {3888, 3883}},
    {53, {5354, 5355}, {5314, 5315, 5316, 5317}, {5328, 5323}},
    {54, {5547, 5548}, {5507, 5508, 5509, 5510}, {5521, 5516}},
    {55, {5736, 5737}, {5696, 5697, 5698, 5699}, {5710, 5705}},
    {56, {5982, 5983}, {5942, 5943, 5944, 5945}, {5956, 5951}},
    {57, {6098, 6099}, {6182, 6183, 6184, 6185}, {0, 0}},
    {58, {6416, 6417}, {6408, 6409, 6410, 6411}, {6476, 6471}},
    {59, {6590, 6591}, {6562, 6563, 6564, 6565}, {0, 0}},
    {60, {6751, 6752}, {0, 0, 0, 0}, {6725, 6720}},
};

} // namespace

// Answers for any zone at once, from the tile alone. Each listed zone claims eight tiles from haut
// and twelve from gauche: for zone 46, 2815 to 2822 and 2823 to 2834. The lock tiles of SERRURES
// lie outside these ranges.
bool tuilePorteFermee(int tile) {
    auto dans = [tile](const Fermee& f) {
        return (tile >= f.haut && tile < f.haut + 2 * BAS_EN_PLUS) ||
               (tile >= f.gauche && tile < f.gauche + 2 * DROITE_EN_PLUS);
    };
    for (const Fermee& f : FERMEES)
        if (dans(f)) return true;
    return dans(DEFAUT);
}

// n is an output; whatever it held is replaced. The array is constant data and is not to be freed.
const Monde::Serrure* Monde::serrures(int& n) {
    n = sizeof(SERRURES) / sizeof(SERRURES[0]);
    return SERRURES;
}

// Null for a zone without locks, which callers have to test.
const Monde::Serrure* Monde::serrure(int zone) {
    for (const Serrure& s : SERRURES)
        if (s.zone == zone) return &s;
    return nullptr;
}

// Takes its layers and zone as arguments and touches no world, so it can draw on a scratch grid
// too. Outdoor zones never reach the table; indoors the table comes first and the special shapes
// after it. A kind found nowhere draws nothing.
void Monde::ecritPassage(Layers& l, int zone, int tx, int ty, int kind) {
    if (Jeu::isDehorsZone(zone)) {
        dehors(l, tx, ty, kind);
        return;
    }
    for (const Porte& p : PORTES)
        if (p.zone == zone && p.kind == kind && ty >= p.rangMin && ty <= p.rangMax) {
            if (p.forme == 'V')
                formeV(l, tx, ty, *p.jeux, p.plus);
            else
                formeH(l, tx, ty, *p.jeux, p.plus);
            // This zone's sideways doors have two more upper tiles, one row above those formeH has
            // just laid.
            if (zone == 49 && p.forme == 'H') {
                air(l, tx - 1, ty, 3445);
                air(l, tx, ty, 3440);
            }
            return;
        }
    autre(l, zone, tx, ty, kind);
}

// For a door, contenu holds a side and not an item: 1 turns an upright door to the room above, 2 a
// sideways one to the room at its left.
void Monde::ecritPorteFermee(Layers& l, int zone, const Lieu& p) {
    const Serrure* s = serrure(zone);
    switch (p.role) {
    case Role::PorteBoss:
        // A boss door is drawn upright with its lock on the lowest row, whatever its kind or side
        // says.
        if (s) porteVerrou(l, zone, p.x, p.y, 0, 0, s->boss[0], s->boss[1]);
        break;
    case Role::PorteCle:
        // Without a lock entry a key door is not drawn at all; it does not fall back to a plain
        // shut door.
        if (!s) break;
        // Upright doors choose between two pairs of lock tiles, the last pair for side 1. Sideways
        // ones pass both single tiles on, and porteVerrou keeps the one for the side.
        if (p.kind == 0)
            porteVerrou(l, zone, p.x, p.y, 0, p.contenu, s->cleH[p.contenu == 1 ? 2 : 0],
                        s->cleH[p.contenu == 1 ? 3 : 1]);
        else
            porteVerrou(l, zone, p.x, p.y, 1, p.contenu, s->cleV[0], s->cleV[1]);
        break;
    default: { // the side, as for a lock: the room the door shuts
        const Fermee& f = fermee(zone, p.y);
        // Kinds 1 and 3 are the sideways ones; every other kind is shut as an upright door.
        if (p.kind == 1 || p.kind == 3)
            porteFermeeH(l, p.x, p.y, f.gauche, p.contenu == 2);
        else
            porteFermeeV(l, p.x, p.y, f.haut, p.contenu == 1);
        break;
    }
    }
}

// Takes cells, not pixels. The chest blocks in both forms, and an opened one drops the given id.
void Monde::ecritCoffre(Layers& l, int cx, int cy, bool ouvert, int id) {
    sol(l, cx, cy, ouvert ? 304 : 303);
    murs(l, cx, cy, 1);
    contenu(l, cx, cy, ouvert ? 0 : id);
}

// Draws into the layers now in use, with the zone the game reports. Both cur and jeu must be set,
// as neither is tested here.
void Monde::passage(int i, int j, int kind) {
    ecritPassage(*cur, jeu->getZone(), i, j, kind);
}

namespace {

// Every tile the passage writer lays in one layer, over all zones and kinds.
std::set<int> tuilesEcrites(Monde::Grid Monde::Layers::*couche) {
    // Finds the tiles by drawing each passage on an empty grid and reading back what appeared, so
    // the tile lists need not be repeated here.
    std::set<int> t;
    std::unique_ptr<Monde::Layers> l(new Monde::Layers());
    // What is collected depends on these zones, these six kinds and the anchor's row 6, which
    // selects among the row ranges of PORTES. A kind with new tiles has to be added to this list
    // to be counted.
    for (int zone = 46; zone <= 155; zone++)
        for (int kind : {0, 1, 3, 4, 10, 11}) {
            Monde::ecritPassage(*l, zone, 20, 6, kind);
            // At anchor (20, 6) the V and H doorways together span columns 18 to 21 and rows 4 to
            // 8, well inside this window of 8 by 8.
            for (int x = 16; x < 24; x++)
                for (int y = 2; y < 10; y++) {
                    Monde::Grid& g = (*l).*couche;
                    // 0 is an empty cell, so a passage that merely clears a layer adds nothing;
                    // repeated tiles merge in the set.
                    if (g.get(x, y) != 0) t.insert(g.get(x, y));
                    // Emptied at once, so the next passage starts on a clear window.
                    g.set(x, y, 0);
                }
        }
    return t;
}

} // namespace

const std::set<int>& Monde::tuilesPassages() {
    // Built at the first call, which draws 110 zones times 6 kinds, 660 passages in all. Later
    // calls return the same set, and the reference stays valid until the program ends.
    static const std::set<int> tuiles = tuilesEcrites(&Layers::motif);
    return tuiles;
}

const std::set<int>& Monde::tuilesPassagesHautes() {
    // A second set with its own drawing pass, since each pass reads back a single layer.
    static const std::set<int> tuiles = tuilesEcrites(&Layers::air);
    return tuiles;
}

/*
 * Unpacks the built-in puzzle texts into gPuzzles and tracks which puzzles are solved. InitPuzzles
 * has to run first, as it fills the layouts and clears the progress. MarkPuzzleSolved then raises
 * gSolvedCount, which picks the entry of kUnlockThresholds that says how many puzzles are open,
 * and asks for a pop-up when that number grows. gSolvedCount stays equal to the number of true
 * flags in gSolved, which keeps it a valid index into the thresholds.
 */
#include "Puzzles.h"

#include "PopUp.h"
#include "PuzzleSelectMenu.h"
#include "QuilletApp.h"

#include <cassert>

namespace {

struct PuzzleText {
    int rings, segments, moves;
    const char* goal;
    const char* start;
};

// Each layout ring by ring, ring 0 first, one digit per segment.
const PuzzleText kPuzzleTexts[gNumPuzzles] = {
    {3, 3, 1, "121/121/121", "121/112/121"},
    {3, 3, 4, "321/321/321", "333/222/111"},
    {3, 3, 4, "123/321/123", "321/312/132"},
    {4, 4, 3, "1212/1212/1212/1212", "1211/1212/1212/1222"},
    {4, 4, 4, "3333/4444/3333/4444", "3434/3434/3434/3434"},
    {4, 4, 6, "7667/7777/6776/8888", "8767/7678/8767/7678"},
    {4, 4, 6, "1234/2341/3412/4123", "4143/2321/2123/4341"},
    {5, 4, 5, "1111/3333/1111/3333/1111", "1111/3131/3131/3331/1311"},
    {5, 4, 4, "4242/2424/4242/2424/4242", "4444/2224/2444/2224/2422"},
    {5, 4, 6, "1111/2222/3333/2222/1111", "1111/1222/1333/1222/1232"},
    {5, 4, 8, "4444/4242/4343/4242/4444", "4444/2444/4444/3324/2424"},
    {5, 5, 11, "22322/12322/12322/11441/11111", "12321/12421/12321/12421/12321"},
    {5, 5, 11, "77777/66776/67637/66776/77777", "77777/76667/76367/76667/77777"},
    {5, 5, 15, "43435/45355/43435/45355/54345", "54345/45354/53335/45354/54345"},
    {5, 5, 27, "31542/31542/31542/31542/31542", "12345/23154/31423/45231/54512"},
    {6, 4, 6, "1234/1234/1234/1234/1234/1234", "1134/2234/4123/1234/1231/4234"},
    {6, 4, 5, "1234/2143/1234/2143/1234/2143", "3234/3432/1412/1214/1234/1432"},
    {6, 4, 18, "2222/4444/3333/1111/4444/2222", "4224/2442/1133/3311/2442/4224"},
    {6, 4, 9, "1432/1432/1432/1432/5656/5656", "6543/5432/4321/3216/2165/1654"},
    {6, 4, 15, "2222/3333/6666/7777/8888/1111", "1863/2772/3681/6318/7227/8136"},
    {6, 6, 5, "222222/222222/222222/111111/111111/111111",
     "121212/212121/121212/212121/121212/212121"},
    {6, 6, 27, "125432/125432/125432/125432/125412/125412",
     "123452/132425/121452/412125/423152/432125"},
    {6, 6, 6, "777777/777777/778787/887778/887778/777777",
     "777777/787787/777777/877778/788887/777777"},
    {6, 8, 29, "00222222/11000022/22000011/22000011/11000022/55555555",
     "00222200/11000022/22000011/22000011/11555522/00555522"},
    {8, 6, 80, "135678/135678/135678/135678/135678/135678/444444/222222",
     "123456/782345/678134/567812/456781/235678/123467/812345"},
};

// How many puzzles are open for each count of solved ones.
const int kUnlockThresholds[gNumPuzzles + 1] = {2,  4,  4,  6,  6,  10, 10, 10, 10, 14, 14, 14, 14,
                                                17, 17, 17, 17, 20, 20, 20, 22, 22, 24, 25, 25, 25};
const char* const kRatingNames[NUM_RATINGS] = {"Easy", "Medium", "Difficult", "Very Hard"};

Puzzle gPuzzles[gNumPuzzles];
bool gSolved[gNumPuzzles];
int gSolvedCount = 0;

void ReadLayout(const char* text, int rings, int segments,
                int (&layout)[kPuzzleSide][kPuzzleSide]) {
    // Cells outside a smaller wheel stay -1: 121/112/121 fills three cells in each of rings 0 to 2
    // and leaves the rest. A 0 digit is stored as 0, so it differs from an unused cell.
    for (auto& ring : layout)
        for (int& cell : ring)
            cell = -1;
    int r = 0, s = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '/') {
            ++r;
            s = 0;
        } else if (r < rings && s < segments) {
            layout[r][s++] = *p - '0';
        }
    }
}

void Announce(int n) {
    // Puzzles can be marked without an application or its menu, and then the pop-up is left out.
    if (gApp == nullptr || gApp->GetPuzzleSelectMenu() == nullptr)
        return;
    PopUp* popUp = gApp->GetPuzzleSelectMenu()->GetPopUp();
    if (popUp == nullptr)
        return;
    popUp->SetMessage(n);
    popUp->Show();
}

} // namespace

void InitPuzzles() {
    for (int i = 0; i < gNumPuzzles; ++i) {
        const PuzzleText& t = kPuzzleTexts[i];
        Puzzle& p = gPuzzles[i];
        p.rings = t.rings;
        p.segments = t.segments;
        p.moves = t.moves;
        p.rating = 0;
        ReadLayout(t.goal, t.rings, t.segments, p.goal);
        ReadLayout(t.start, t.rings, t.segments, p.start);
        gSolved[i] = false;
    }
    gSolvedCount = 0;
}

const Puzzle& GetPuzzle(int num) {
    assert(num >= 0 && num < gNumPuzzles);
    // Where asserts are compiled out, -1 gives the first puzzle and a number past the end gives
    // the last, so the reference is to a real entry either way.
    return gPuzzles[num < 0 ? 0 : num >= gNumPuzzles ? gNumPuzzles - 1 : num];
}

int GetNumPuzzles() {
    return gNumPuzzles;
}

bool IsPuzzleSolved(int i) {
    return i >= 0 && i < gNumPuzzles && gSolved[i];
}

bool IsPuzzleUnlocked(int i) {
    // Puzzles open in index order: with none solved, 0 and 1 are open; after one is solved, 0 to
    // 3.
    return i < kUnlockThresholds[gSolvedCount];
}

int GetSolvedCount() {
    return gSolvedCount;
}

void MarkPuzzleSolved(int i, bool silent) {
    if (i < 0 || i >= gNumPuzzles)
        return;
    // A puzzle solved again leaves the count alone, so it ends at the comparison below without a
    // second pop-up.
    const int before = gSolvedCount;
    if (!gSolved[i])
        ++gSolvedCount;
    gSolved[i] = true;
    if (silent || gSolvedCount == before)
        return;
    // The first solve opens 4 - 2 = 2 puzzles and announces 2; the second opens 4 - 4 = 0 and says
    // nothing. The last solve opens none either, and passes -1 in place of a number.
    const int opened = kUnlockThresholds[gSolvedCount] - kUnlockThresholds[before];
    if (opened > 0)
        Announce(opened);
    else if (gSolvedCount == gNumPuzzles)
        Announce(-1);
}

const char* GetRatingText(int rating) {
    assert(rating >= 0 && rating < NUM_RATINGS);
    // A rating out of range falls back to the first name when asserts are off.
    return kRatingNames[rating < 0 || rating >= NUM_RATINGS ? 0 : rating];
}

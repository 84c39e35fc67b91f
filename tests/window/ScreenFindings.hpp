#pragma once
// What a player would frown at on a shown screen, found from its drawn items alone: a raw text
// key, a letter none of the game's fonts can draw, a text that spills out of its box or out of
// the window, a picture that failed to load, two buttons lying on one another. Elided texts are
// allowed (long names elide) and come back as notes for a person to judge.
//
// Only what a player can see counts: hidden or transparent items, and the parts of items that a
// clipping ancestor cuts away (the rows of a list below its fold), are left out.

#include <QQuickItem>
#include <string>
#include <vector>

namespace brv::test {

struct ScreenFinding {
    std::string what;  // "wider than its box", ...
    std::string path;  // "LeagueMainView/Panel/top/<Text>"
    std::string text;  // the shown text or the picture's source, when there is one
};

struct ScreenReport {
    std::vector<ScreenFinding> faults;
    std::vector<ScreenFinding> elided;
};

// Looks at every item under `layer` as it stands in a window of `windowSize` logical pixels.
ScreenReport inspectScreen(const QQuickItem& layer, QSizeF windowSize);

}  // namespace brv::test

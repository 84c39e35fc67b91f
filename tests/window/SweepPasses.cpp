/*
 * Turns a list of languages and shapes into passes, then photographs and inspects the screens of
 * one pass at a time. sweepPasses builds the Pass values, and a PassShots is made for one of them.
 * Its begin() has to run before the first shoot(), since it sets the language and window size the
 * file names claim. settleScreen is for the time between showing a screen and shooting it. The
 * names shoot() collects are used by the destructor, so contact sheets appear only when the
 * PassShots goes away.
 */
#include "SweepPasses.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "ScreenFindings.hpp"
#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "platform/ui/QtUiBackend.hpp"

namespace brv::test {
namespace {

constexpr const char* kAll = "en,cn,es,pt,it";
constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 3;
constexpr int kSheetCellWidth = 240;
constexpr int kCaption = 18;  // pixels of the name over each picture

int langByCode(const std::string& code) {
    // Both ends of the id range are included. The 0 returned for an unknown code is what
    // sweepPasses takes as no language, so no offered id may be 0.
    for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id)
        if (LM::LANG_ARR[id] == code) return id;
    return 0;
}

// The least and most a screen is given to settle, and how long it must hold still.
constexpr int kMinSettleFrames = 20;
constexpr int kSettleMs = 3000;
constexpr int kStillFrames = 3;
constexpr int kFrameSleepMs = 5;

// Where every shown item stands, to tell when a screen has stopped moving.
double layoutPrint(const QQuickItem& item) {
    // A hidden item leaves out its whole subtree, so movement inside it can't keep a screen from
    // settling.
    if (!item.isVisible()) return 0;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    // The different weights keep changes from cancelling out: an item moving 1 right and 1 up
    // changes the sum by 1 - 3 = -2, where a plain sum would stay the same.
    double print = box.x() + 3 * box.y() + 5 * box.width() + 7 * box.height() + item.opacity();
    for (const QQuickItem* child : item.childItems()) print += layoutPrint(*child);
    return print;
}

// Puts the pictures side by side, twelve a sheet, each under its name; pass is the pictures'
// common start ("sweep_es_34").
void writeSheets(const std::string& pass, const std::vector<std::string>& shots) {
    const QString dir = QString::fromUtf8(BRV_SCREENSHOT_DIR);
    const int perSheet = kSheetColumns * kSheetRows;
    // With 30 pictures, first takes 0, 12 and 24, giving sheets 1, 2 and 3, the last one half
    // full.
    for (size_t first = 0; first < shots.size(); first += perSheet) {
        std::vector<QImage> cells;
        for (size_t i = first; i < std::min(shots.size(), first + perSheet); ++i)
            cells.push_back(QImage(dir + "/" + QString::fromStdString(shots[i]) + ".png")
                                .scaledToWidth(kSheetCellWidth, Qt::SmoothTransformation));
        int cellHeight = 0;
        // Rows take the height of the tallest cell. A picture that failed to load is a null image
        // of height 0 and leaves a gap under its name.
        for (const QImage& cell : cells) cellHeight = std::max(cellHeight, cell.height());
        QImage sheet(kSheetColumns * kSheetCellWidth, kSheetRows * (cellHeight + kCaption),
                     QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (size_t c = 0; c < cells.size(); ++c) {
            // Cells fill row by row: c = 5 lands in column 1 of row 1, so x is 240.
            const int x = int(c % kSheetColumns) * kSheetCellWidth;
            const int y = int(c / kSheetColumns) * (cellHeight + kCaption);
            // Cuts the pass and the underscore after it: "sweep_es_34_hub" is captioned "hub".
            painter.drawText(QRect(x, y, kSheetCellWidth, kCaption), Qt::AlignCenter,
                             QString::fromStdString(shots[first + c].substr(pass.size() + 1)));
            painter.drawImage(x, y + kCaption, cells[c]);
        }
        painter.end();
        sheet.save(dir + QString::fromStdString("/" + pass + "_sheet" +
                                                std::to_string(first / perSheet + 1) + ".png"));
    }
}

}  // namespace

bool settleScreen(UiDriver& driver, const QQuickItem& layer, int maxFrames) {
    QElapsedTimer timer;
    timer.start();
    // A hidden layer prints 0, so starting from -1 keeps its first frame from counting as still.
    double last = -1;
    int still = 0;
    for (int frame = 0; frame < maxFrames && timer.elapsed() < kSettleMs; ++frame) {
        driver.frames(1);
        QThread::msleep(kFrameSleepMs);
        const double print = layoutPrint(layer);
        still = print == last ? still + 1 : 0;
        last = print;
        // Three still frames mean four equal prints in a row. Frames count from 0, so the earliest
        // success is on the 21st, and a maxFrames of 20 or less can only return false.
        if (frame >= kMinSettleFrames && still >= kStillFrames) return true;
    }
    return false;
}

std::string Pass::name() const { return LM::getLangNameByID(lang) + "_" + shape.name; }

std::vector<Pass> sweepPasses(const std::string& fallback) {
    const char* asked = std::getenv("BRV_SWEEP");
    // An empty BRV_SWEEP counts as unset. The word "all" is replaced afterwards, so a fallback may
    // use it too.
    std::string list = asked && *asked ? asked : fallback;
    if (list == "all") list = kAll;
    std::vector<Pass> passes;
    std::stringstream items(list);
    // "it:34,pt:916,en" gives 1 + 1 + 3 = 5 passes. Blanks are not trimmed, so " pt" would be an
    // unknown language.
    for (std::string item; std::getline(items, item, ',');) {
        const auto colon = item.find(':');
        const int lang = langByCode(item.substr(0, colon));
        // EXPECT and not ASSERT, so a bad item fails the test while the remaining items still
        // yield passes.
        EXPECT_NE(lang, 0) << "BRV_SWEEP names an unknown language in \"" << item << "\"";
        bool shaped = false;
        for (const WindowShape& shape : kSweepShapes) {
            if (colon != std::string::npos && item.substr(colon + 1) != shape.name) continue;
            if (lang) passes.push_back({lang, shape});
            // Set even when the language is unknown, so a wrong language with a good shape is
            // reported once, for the language alone.
            shaped = true;
        }
        EXPECT_TRUE(shaped) << "BRV_SWEEP names an unknown shape in \"" << item << "\"";
    }
    return passes;
}

PassShots::PassShots(std::string prefix, const Pass& pass, GameHost& host, UiDriver& driver)
    : prefix_(std::move(prefix)), pass_(pass), host_(host), driver_(driver) {
    // The folder must exist before the notes are opened, as ofstream creates no directories.
    // Opening clears the notes of an earlier run.
    QDir().mkpath(QString::fromUtf8(BRV_SCREENSHOT_DIR));
    notes_.open(std::string(BRV_SCREENSHOT_DIR) + "/" + prefix_ + "_" + pass_.name() +
                "_notes.txt");
}

PassShots::~PassShots() {
    // Any non-empty value turns the sheets on, even "0". Being in the destructor, this also
    // happens when a failed ASSERT leaves the test early.
    if (!qEnvironmentVariableIsEmpty("BRV_SWEEP_SHEETS"))
        writeSheets(prefix_ + "_" + pass_.name(), shots_);
}

void PassShots::begin() {
    SwitchLangCommand::excute(pass_.lang);
    resizeWindow(host_, driver_, pass_.shape.size);
}

bool PassShots::shoot(const std::string& name) {
    const std::string where = name + " in " + pass_.name();
    const std::string shot = prefix_ + "_" + pass_.name() + "_" + name;
    EXPECT_TRUE(driver_.screenshot(shot)) << where;
    shots_.push_back(shot);
    const QSizeF window = host_.window().view().size();
    // Looks at the live items, not at the saved picture, so the screen must still be showing.
    const ScreenReport report = inspectScreen(*host_.ui().uiLayer(), window);
    for (const ScreenFinding& fault : report.faults)
        ADD_FAILURE() << where << ": " << fault.path << " " << fault.what << " \"" << fault.text
                      << "\"";
    // Elided texts go to the notes only; they neither fail the test nor change the result, which
    // depends on faults alone.
    for (const ScreenFinding& elided : report.elided)
        note(name, elided.path + " \"" + elided.text + "\"");
    return report.faults.empty();
}

void PassShots::note(const std::string& name, const std::string& what) {
    notes_ << name << ": " << what << "\n";
}

}  // namespace brv::test

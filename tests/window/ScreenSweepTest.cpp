// Every screen of the career road (bench/screens/ScreenCatalog.cpp) opened in the game's own
// window, in a language on a wide (3:4, 720x960) or a tall (9:21, 411x960) window, on a career
// whose player has a long name. Each is saved as sweep_<lang>_<shape>_<screen>.png and looked
// at by ScreenFindings: every fault is a failure naming the screen, language, shape and item.
// Elided texts, and screens still moving when shot, are listed in sweep_<lang>_<shape>_notes.txt
// for a person to judge.
//
// A run sweeps Spanish at 3:4 and Chinese at 9:21, the longest words on the shortest screen and
// the other script on the tallest. BRV_SWEEP chooses others: "all" for every language on both
// shapes, or a list such as "it:34,pt:921,en" (a language alone means both shapes).
// BRV_SWEEP_SHEETS=1 also puts each pass's pictures on contact sheets of twelve,
// sweep_<lang>_<shape>_sheet<n>.png, to look at many screens at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CareerWindowFixture.hpp"
#include "ScreenFindings.hpp"
#include "WindowShapes.hpp"
#include "data/text/LM.hpp"
#include "data/text/SwitchLangCommand.hpp"
#include "engine/core/GameObject.hpp"
#include "platform/ui/QtUiBackend.hpp"
#include "screens/ScreenCatalog.hpp"

namespace brv {
namespace {

// A name that has to shrink or elide wherever it shows.
constexpr const char* kPlayer = "Maximiliano de la Cruz Fernández";

constexpr test::WindowShape kSweepShapes[] = {{"34", {720, 960}}, {"921", {411, 960}}};
constexpr const char* kDefaultSweep = "es:34,cn:921";

// The least and most a screen is given to settle: its show effects run on real time.
constexpr int kMinSettleFrames = 20;
constexpr int kSettleMs = 3000;
// The offers that run out and close after a second and a half of game time get fewer frames to
// settle, however fast the machine steps them.
const std::set<std::string> kRunningOut = {"RewindView", "RewindByAdsView"};
constexpr int kRunningOutFrames = 60;
constexpr int kStillFrames = 3;
constexpr int kFrameSleepMs = 5;

constexpr int kCloseRounds = 2;
constexpr int kCloseFrames = 30;

// Screens that do not open on the sweep's career, with where they are looked at instead.
const std::set<std::string> kClosedHere = {
    "ConnectGPlayView",  // only while the game services are not signed in: GameServicesWindowTest
};

constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 3;
constexpr int kSheetCellWidth = 240;

struct Pass {
    int lang;
    test::WindowShape shape;
    std::string name() const { return LM::getLangNameByID(lang) + "_" + shape.name; }
};

int langByCode(const std::string& code) {
    for (int id = LM::kFirstOffered; id <= LM::kLastOffered; ++id)
        if (LM::LANG_ARR[id] == code) return id;
    return 0;
}

// The passes BRV_SWEEP asks for; an unknown language or shape fails the test.
std::vector<Pass> sweepPasses() {
    const char* asked = std::getenv("BRV_SWEEP");
    std::string list = asked && *asked ? asked : kDefaultSweep;
    if (list == "all") list = "en,cn,es,pt,it";
    std::vector<Pass> passes;
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        const auto colon = item.find(':');
        const int lang = langByCode(item.substr(0, colon));
        EXPECT_NE(lang, 0) << "BRV_SWEEP names an unknown language in \"" << item << "\"";
        bool shaped = false;
        for (const test::WindowShape& shape : kSweepShapes) {
            if (colon != std::string::npos && item.substr(colon + 1) != shape.name) continue;
            if (lang) passes.push_back({lang, shape});
            shaped = true;
        }
        EXPECT_TRUE(shaped) << "BRV_SWEEP names an unknown shape in \"" << item << "\"";
    }
    return passes;
}

// The file names of the catalog's screens: a template's name, numbered when it comes again.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    std::map<std::string, int> seen;
    for (const bench::ScreenEntry& screen : bench::screenCatalog()) {
        std::string name = screen.templatePath.substr(screen.templatePath.rfind('/') + 1);
        const int count = ++seen[name];
        names.push_back(count == 1 ? name : name + "_" + std::to_string(count));
    }
    return names;
}

// Where every shown item stands, to tell when a screen has stopped moving.
double layoutPrint(const QQuickItem& item) {
    if (!item.isVisible()) return 0;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    double print = box.x() + 3 * box.y() + 5 * box.width() + 7 * box.height() + item.opacity();
    for (const QQuickItem* child : item.childItems()) print += layoutPrint(*child);
    return print;
}

class ScreenSweepTest : public test::CareerWindowFixture {
protected:
    // Steps until the screen holds still for a few frames, or the time is up; false then.
    bool settle(int maxFrames) {
        const QQuickItem& layer = *host->ui().uiLayer();
        QElapsedTimer timer;
        timer.start();
        double last = -1;
        int still = 0;
        for (int frame = 0; frame < maxFrames && timer.elapsed() < kSettleMs; ++frame) {
            driver->frames(1);
            QThread::msleep(kFrameSleepMs);
            const double print = layoutPrint(layer);
            still = print == last ? still + 1 : 0;
            last = print;
            if (frame >= kMinSettleFrames && still >= kStillFrames) return true;
        }
        return false;
    }

    bool anyScreenOpen() const {
        for (const auto& root : engine->roots())
            if (!base_.count(root.get())) return true;
        return false;
    }

    // Destroys every screen the sweep opened, and those that a screen leads on to a moment
    // later (the hub, after an offer that has nothing to offer).
    void closeScreens() {
        for (int round = 0; round < kCloseRounds; ++round) {
            for (const auto& root : engine->roots())
                if (!base_.count(root.get())) engine->destroy(root.get());
            driver->frames(kCloseFrames);
        }
    }

    void sweep(const Pass& pass, std::ofstream& notes, std::vector<std::string>& shots) {
        SwitchLangCommand::excute(pass.lang);
        test::resizeWindow(*host, *driver, pass.shape.size);
        const QSizeF window = host->window().view().size();
        const std::vector<std::string> names = screenNames();
        const auto& catalog = bench::screenCatalog();
        for (size_t i = 0; i < catalog.size(); ++i) {
            const std::string where = names[i] + " in " + pass.name();
            SCOPED_TRACE(where);
            if (!catalog[i].open()) {
                if (!kClosedHere.count(names[i])) ADD_FAILURE() << names[i] << " did not open";
                closeScreens();
                continue;
            }
            const int maxFrames =
                kRunningOut.count(names[i]) ? kRunningOutFrames : std::numeric_limits<int>::max();
            if (!settle(maxFrames)) notes << names[i] << ": still moving when shot\n";
            if (!anyScreenOpen()) {
                ADD_FAILURE() << names[i] << " closed itself before it could be seen";
                continue;
            }
            const std::string shot = "sweep_" + pass.name() + "_" + names[i];
            EXPECT_TRUE(driver->screenshot(shot));
            shots.push_back(shot);
            test::ScreenReport report = test::inspectScreen(*host->ui().uiLayer(), window);
            for (const test::ScreenFinding& fault : report.faults)
                ADD_FAILURE() << where << ": " << fault.path << " " << fault.what << " \""
                              << fault.text << "\"";
            for (const test::ScreenFinding& note : report.elided)
                notes << names[i] << ": " << note.path << " \"" << note.text << "\"\n";
            closeScreens();
        }
    }

    std::set<const GameObject*> base_;  // the roots that stand before any screen opens
};

// Puts the pass's pictures side by side, twelve a sheet, each under its name.
void writeSheets(const std::string& pass, const std::vector<std::string>& shots) {
    const QString dir = QString::fromUtf8(BRV_SCREENSHOT_DIR);
    const int perSheet = kSheetColumns * kSheetRows;
    for (size_t first = 0; first < shots.size(); first += perSheet) {
        std::vector<QImage> cells;
        for (size_t i = first; i < std::min(shots.size(), first + perSheet); ++i)
            cells.push_back(QImage(dir + "/" + QString::fromStdString(shots[i]) + ".png")
                                .scaledToWidth(kSheetCellWidth, Qt::SmoothTransformation));
        int cellHeight = 0;
        for (const QImage& cell : cells) cellHeight = std::max(cellHeight, cell.height());
        constexpr int kCaption = 18;
        QImage sheet(kSheetColumns * kSheetCellWidth, kSheetRows * (cellHeight + kCaption),
                     QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (size_t c = 0; c < cells.size(); ++c) {
            const int x = int(c % kSheetColumns) * kSheetCellWidth;
            const int y = int(c / kSheetColumns) * (cellHeight + kCaption);
            painter.drawText(QRect(x, y, kSheetCellWidth, kCaption), Qt::AlignCenter,
                             QString::fromStdString(shots[first + c]).section('_', 3));
            painter.drawImage(x, y + kCaption, cells[c]);
        }
        painter.end();
        sheet.save(dir + QString::fromStdString("/sweep_" + pass + "_sheet" +
                                                std::to_string(first / perSheet + 1) + ".png"));
    }
}

TEST_F(ScreenSweepTest, EveryScreenShowsWholeInItsLanguageOnWideAndTallWindows) {
    const std::vector<Pass> passes = sweepPasses();
    ASSERT_NO_FATAL_FAILURE(openCareer(kPlayer));
    openWindow(test::kPhoneShape, "brv-sweep-window-settings.json", LM::kDefaultLang, false);
    for (const auto& root : engine->roots()) base_.insert(root.get());
    const bool sheets = !qEnvironmentVariableIsEmpty("BRV_SWEEP_SHEETS");
    QDir().mkpath(QString::fromUtf8(BRV_SCREENSHOT_DIR));
    for (const Pass& pass : passes) {
        std::ofstream notes(std::string(BRV_SCREENSHOT_DIR) + "/sweep_" + pass.name() +
                            "_notes.txt");
        std::vector<std::string> shots;
        sweep(pass, notes, shots);
        if (sheets) writeSheets(pass.name(), shots);
    }
}

}  // namespace
}  // namespace brv

#pragma once
// A loaded career in slot 1 of a temporary data folder, with the shipped world; saves are
// requested on the save worker and can be told apart from none.

#include <memory>

#include "data/career/LeagueStatusVO.hpp"
#include "data/save/CookieForLeague.hpp"
#include "data/save/SaveFixture.hpp"
#include "data/save/SaveLeagueThread.hpp"

namespace brv::test {

class LoadedCareer : public SaveFixture {
protected:
    LoadedCareer() {
        career_ = std::make_shared<LeagueStatusVO>();
        career_->myPlayerName = "Ines Varga";
        CookieForLeague::setCurrentLeauge(0);
        CookieForLeague::setCurrentLeagueData(career_);
    }
    ~LoadedCareer() override { SaveLeagueThread::finishAll(); }

    // A save was asked for since the last call.
    bool takeSaved() {
        bool saved = SaveLeagueThread::instance() != nullptr;
        SaveLeagueThread::finishAll();
        return saved;
    }

    std::shared_ptr<LeagueStatusVO> career_;
};

}  // namespace brv::test

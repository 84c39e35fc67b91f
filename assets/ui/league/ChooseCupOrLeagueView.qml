// The league-or-cup picker: two tabs over one list, leagues with their flags and cups with their
// trophies.
import QtQuick
import "../controls"

PickerFrame {
    objectName: "ChooseCupOrLeagueView"
    titleKey: "pickCompetitionTitle"
    headerHeight: tabs.height
    rowSpacing: 8

    TabBar {
        id: tabs
        objectName: "tabs"
        TabButton { objectName: "leagueBtn" }
        TabButton { objectName: "cupBtn" }
    }
}

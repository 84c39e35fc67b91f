// The league table board: column names over the scrolling table, what the marks mean below it,
// and a league chooser kept hidden behind.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: board
    objectName: "LeagueLeaderboardView"
    // Room left above the board for a screen's header: none inside the competition screen,
    // whose board area begins below its tabs.
    property int hostTop: 0
    anchors.fill: parent

    // Column names, placed as the rows' figures are.
    Item {
        id: title
        objectName: "title"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: board.hostTop
                  leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8 }
        height: 44
        Label {
            text: "#"
            x: 30
            width: 40
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
        }
        Row {
            anchors { right: parent.right; rightMargin: 8 }
            height: parent.height
            Repeater {
                model: ["colP", "colW", "colD", "colL", "colGF", "colGA", "colGD", "colPts"]
                Label {
                    required property string modelData
                    required property int index
                    objectName: modelData
                    textKey: modelData
                    width: index === 7 ? 54 : 42
                    height: 44
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Black
                }
            }
        }
    }

    Item {
        objectName: "mask"
        anchors { top: title.bottom; topMargin: 4; bottom: legend.top; bottomMargin: 8
                  left: parent.left; right: parent.right; leftMargin: Theme.margin - 8
                  rightMargin: Theme.margin - 8 }
        clip: true
        ScrollList {
            objectName: "list"
            anchors.fill: parent
            spacing: 6
        }
    }

    // What the marks beside a place mean.
    Row {
        id: legend
        anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom }
        height: 40
        spacing: 22
        Mark { icon: "../../icons/promote.svg"; textKey: "promotionZone" }
        Mark { icon: "../../icons/relegate.svg"; textKey: "relegationZone" }
        Mark { icon: "../../trophies/markChampion.svg"; textKey: "cupPlace" }
    }

    // Every league by name; filled by the board and never shown here.
    ScrollList {
        objectName: "leagueList"
        visible: false
        width: parent.width
        height: 10
    }

    component Mark: Row {
        id: mark
        property url icon
        property alias textKey: markTxt.textKey
        spacing: 8
        height: 40
        Icon {
            source: mark.icon
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: markTxt
            objectName: "Text"
            height: parent.height
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Bold
        }
    }
}

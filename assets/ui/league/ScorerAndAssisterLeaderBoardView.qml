// The scorers (or assisters) of one league season or cup under the competition screen's tabs:
// a header card with the board's title and its icon, then the ranking, most first.
import QtQuick
import "../controls"
import "../theme"

BoardFrame {
    objectName: "ScorerAndAssisterLeaderBoardView"
    noteText: "Nobody has scored in this competition yet."

    header: [
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.cardRaised
        },
        Item {
            objectName: "iconInfo"
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 60
            height: 60
            Icon {
                objectName: "icon1"
                anchors.fill: parent
                source: "../../icons/goal.svg"
            }
            Icon {
                objectName: "icon2"
                anchors.fill: parent
                source: "../../icons/assist.svg"
            }
        },
        Item {
            objectName: "info"
            anchors { left: parent.left; leftMargin: 94; right: parent.right; rightMargin: 24
                      top: parent.top; bottom: parent.bottom }
            Title {
                objectName: "Text"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 56
                font.pixelSize: Theme.sizeHeading
                minimumPixelSize: 20
            }
        }
    ]

    // The league chooser the board keeps filled and hidden.
    Item {
        objectName: "leagueList"
        width: 600
        height: 400
        visible: false
        Flickable {
            objectName: "list"
            anchors.fill: parent
            contentWidth: width
            contentHeight: leagues.height
            Column {
                id: leagues
                objectName: "content"
                width: parent.width
            }
        }
    }
}

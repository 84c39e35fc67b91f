// A schedule board: a header card with the shown team's crest and name and the button that picks another
// team of the competition, then one row per match.
import QtQuick
import "../controls"
import "../theme"

BoardFrame {
    id: board
    noteKey: "noFixtures"
    noteText: "No matches to show for this competition."

    header: [
        Rectangle {
            objectName: "Image"
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.cardRaised
            Icon {
                objectName: "crest"
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                width: 64
                height: 64
            }
            Title {
                objectName: "Text"
                textFormat: Text.PlainText
                anchors { left: parent.left; leftMargin: 92; right: parent.right; rightMargin: 112
                          verticalCenter: parent.verticalCenter }
                height: 56
                font.pixelSize: Theme.sizeBody
                minimumPixelSize: 18
            }
        },
        IconButton {
            objectName: "teamBtn"
            icon: "shield"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 76
            height: 76
        }
    ]
}

// The challenge pages: a card with one row a page (its number and the stars it has won) and
// the way back to the title screen.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ChooseMissionView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Title {
            id: title
            objectName: "titleTxt"
            textKey: "challengeTitle"
            anchors { top: parent.top; topMargin: 72; horizontalCenter: parent.horizontalCenter }
            font.pixelSize: Theme.sizeTitle
        }

        Card {
            objectName: "mask"
            raised: true
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            anchors { top: title.bottom; topMargin: Theme.margin; bottom: btnBg.top
                      bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }

            Flickable {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: Theme.margin
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: rows
                    objectName: "content"
                    width: parent.width
                    spacing: 14
                }
            }
        }

        Item {
            id: btnBg
            objectName: "btnBg"
            width: Math.min(parent.width - 2 * Theme.margin, 640)
            height: Theme.buttonHeight
            anchors { bottom: parent.bottom; bottomMargin: 48; horizontalCenter: parent.horizontalCenter }
            SecondaryButton { objectName: "backBtn"; anchors.fill: parent; textKey: "back" }
        }
    }
}

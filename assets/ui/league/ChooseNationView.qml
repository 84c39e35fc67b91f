// The first step of a new career: "Where is your footballer from?" over a card of flags, two
// nations a row, and a close button at the bottom that leads back to the title.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ChooseNationView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Column {
            id: head
            anchors { top: parent.top; topMargin: 56; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: 10
            Label {
                objectName: "careerStep1Txt"
                textKey: "careerStep1"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.action
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.letterSpacing: 3
            }
            Title {
                objectName: "title"
                textKey: "chooseNation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
            }
            Label {
                objectName: "chooseNationHintTxt"
                textKey: "chooseNationHint"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
            }
        }

        Card {
            id: card
            anchors { top: head.bottom; topMargin: 28; bottom: parent.bottom
                      bottomMargin: Theme.minTarget + 2 * Theme.margin
                      left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }

            Flickable {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                contentWidth: width
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                Grid {
                    id: rows
                    objectName: "content"
                    width: parent.width
                    columns: 2
                    spacing: Theme.gap
                }
            }
        }
    }

    Item {
        objectName: "BottomPanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.minTarget + 2 * Theme.margin

        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors.centerIn: parent
        }
    }
}

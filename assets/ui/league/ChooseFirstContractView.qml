// The second step of a new career: one offer card per club, the clubs of the player's own
// nation on top, and a back button to the nation chooser.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ChooseFirstContractView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Column {
            id: head
            anchors { top: parent.top; topMargin: 56; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin }
            spacing: 10
            Label {
                objectName: "careerStep2Txt"
                textKey: "careerStep2"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.action
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.letterSpacing: 3
            }
            Title {
                objectName: "firstContractTxt"
                textKey: "firstContract"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 26
            }
            Label {
                objectName: "firstContractHintTxt"
                textKey: "firstContractHint"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
            }
        }

        Flickable {
            objectName: "list"
            anchors { top: head.bottom; topMargin: 28; bottom: parent.bottom
                      bottomMargin: Theme.margin; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: Theme.gap
            }
        }
    }

    IconButton {
        objectName: "backBtn"
        icon: "back"
        x: Theme.margin - 8
        y: 48
    }
}

// The card of one honour over the history: its picture on a plate, its name, what it asks for,
// and a button that says whether the season earned it and closes the card.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AchievementIntroView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        id: card
        objectName: "Panel"
        property string uiKind: "Item"
        property bool earned: false
        raised: true
        anchors.centerIn: parent
        width: 600
        height: 660
        border.width: 3
        border.color: earned ? Theme.coins : Qt.rgba(1, 1, 1, 0.12)

        Title {
            objectName: "nameTxt"
            textFormat: Text.PlainText
            anchors { top: parent.top; topMargin: 28; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 60
            horizontalAlignment: Text.AlignHCenter
            color: card.earned ? Theme.coins : Theme.text
            font.pixelSize: Theme.sizeHeading
        }
        Item {
            objectName: "info"
            anchors { top: parent.top; topMargin: 104; left: parent.left; right: parent.right
                      bottom: closeBtn.top; bottomMargin: 20 }
            Rectangle {
                id: plate
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 220
                height: 220
                radius: 110
                color: Qt.rgba(1, 0.77, 0.19, card.earned ? 0.16 : 0.05)
                border.width: 3
                border.color: card.earned ? Theme.coins : Theme.cardLine
                Icon {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 160
                    height: 160
                    grey: !card.earned
                }
            }
            Label {
                objectName: "descTxt"
                textFormat: Text.PlainText
                anchors { top: plate.bottom; topMargin: 24; left: parent.left; right: parent.right
                          leftMargin: Theme.margin; rightMargin: Theme.margin; bottom: parent.bottom }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.WordWrap
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
        }
        PrimaryButton {
            id: closeBtn
            objectName: "closeBtn"
            anchors { bottom: parent.bottom; bottomMargin: 28; horizontalCenter: parent.horizontalCenter }
            width: 460
            fill: card.earned ? Theme.action : Theme.cardLine
            textColor: card.earned ? Theme.textOnAction : Theme.text
        }
    }
}

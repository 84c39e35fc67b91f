// The card a season or cup result is shared as: the game's night-sky backdrop, a trophy in a
// gold ring, the caption in gold capitals and the result in large white type, with the game's
// name at the foot. The game takes the picture of "UICameraForBg", the card itself.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "TextScreenShotFrame"
    anchors.fill: parent
    z: 90  // over everything for the one frame it is drawn

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Item {
            id: card
            objectName: "UICameraForBg"
            property string uiKind: "Item"
            anchors.centerIn: parent
            width: Math.min(parent.width, 720)
            height: Math.min(parent.height, width * 1.25)
            clip: true

            Backdrop { anchors.fill: parent }

            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                          leftMargin: Theme.margin + 16; rightMargin: Theme.margin + 16 }
                spacing: 28

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 200
                    radius: 100
                    color: Qt.rgba(1, 0.77, 0.19, 0.14)
                    border.width: 5
                    border.color: Theme.coins
                    Icon {
                        anchors.centerIn: parent
                        source: "../../icons/trophy.svg"
                        width: 110
                        height: 110
                        color: Theme.coins
                    }
                }
                Label {
                    objectName: "caption"
                    width: parent.width
                    height: 48
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    color: Theme.coins
                    font.pixelSize: Theme.sizeSmall + 2
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 3
                }
                Text {
                    objectName: "text"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                    lineHeight: 1.1
                }
            }

            Label {
                anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
                text: "BREVANTIS"
                color: Theme.action
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.letterSpacing: 6
            }
        }
    }
}

// One unlock in the shop (no adverts, unlimited energy, fast refill, a goal celebration): its
// picture, name, and its price, its owned badge (with the unlimited day's time left) or the
// button that chooses a celebration. Goods sold only in the store say so instead of a price.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "OtherItemRender"
    width: parent ? parent.width : 656
    height: 148
    radius: Theme.radiusCard
    scale: 1

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Theme.card
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.06)
        }
        Rectangle {
            objectName: "mask"
            anchors.fill: parent
            radius: root.radius
            color: Theme.playerRow
            border.width: 3
            border.color: Theme.won
            visible: false
        }
        Rectangle {
            id: tile
            x: 16
            width: 116
            height: 116
            radius: 18
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.cardRaised
            Icon {
                objectName: "icon"
                anchors.fill: parent
                anchors.margins: 8
            }
        }
        Label {
            objectName: "nameTxt"
            anchors { left: tile.right; leftMargin: 18; right: buttons.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            height: 88
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.weight: Font.Black
        }
        Item {
            id: buttons
            width: 196
            height: 84
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            PriceButton {
                objectName: "buyBtn"
                anchors.fill: parent
            }
            // Owned: a badge, not a button.
            Rectangle {
                objectName: "boughtBtn"
                anchors.fill: parent
                radius: Theme.radiusButton
                color: Qt.rgba(0.18, 0.84, 0.45, 0.16)
                border.width: 2
                border.color: Theme.won
                Label {
                    objectName: "Text"
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.won
                    font.pixelSize: Theme.sizeSmall + 2
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
            Pressable {
                id: equip
                objectName: "equipBtn"
                anchors.fill: parent
                Rectangle {
                    anchors.fill: parent
                    radius: equip.radius
                    color: Theme.cardRaised
                    border.width: 3
                    border.color: Theme.action
                }
                Label {
                    objectName: "Text"
                    anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.action
                    font.pixelSize: Theme.sizeSmall + 2
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
            Label {
                objectName: "storeTxt"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
            }
        }
    }
}

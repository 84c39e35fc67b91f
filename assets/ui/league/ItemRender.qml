// One pair of shoes or one boost in the shop: its picture on a tile, name, how long it lasts or
// has left, and on the right its price to buy or the button that puts it on or takes it off.
// Items in use are lit green with a check on their tile.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "ItemRender"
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
        // In use: the row lit like the player's own row.
        Rectangle {
            objectName: "mask"
            anchors.fill: parent
            radius: root.radius
            color: Theme.playerRow
            border.width: 3
            border.color: Theme.won
            visible: false
            Rectangle {
                x: 86
                y: 90
                width: 40
                height: 40
                radius: 20
                color: Theme.won
                z: 2
                Icon {
                    source: "../../icons/check.svg"
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    color: Theme.textOnAction
                }
            }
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
        Column {
            anchors { left: tile.right; leftMargin: 18; right: buttons.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            spacing: 6
            Label {
                objectName: "nameTxt"
                width: parent.width
                height: 44
                font.weight: Font.Black
            }
            Label {
                objectName: "statusTxt"
                width: parent.width
                height: 36
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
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
            Pressable {
                id: toggle
                objectName: "toggleBtn"
                anchors.fill: parent
                Rectangle {
                    anchors.fill: parent
                    radius: toggle.radius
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
        }
    }
}

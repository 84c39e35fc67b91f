// One currency pack in the shop: a heap of coins bought with gems, or a pack of gems, which
// only the mobile store sells and which therefore carries no price here.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "CoinGemItemRender"
    width: parent ? parent.width : 656
    height: 132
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
            id: tile
            x: 16
            width: 104
            height: 104
            radius: 18
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.cardRaised
            Icon {
                objectName: "coinIcon"
                anchors.fill: parent
                anchors.margins: 6
            }
            Icon {
                objectName: "gemIcon"
                anchors.fill: parent
                anchors.margins: 6
            }
        }
        Label {
            objectName: "nameTxt"
            anchors { left: tile.right; leftMargin: 18; right: buttons.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            height: 48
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

// A buy button that shows its price: the coin price ("coins/price/Text") or the gem price
// ("gems/price/Text") beside the currency's icon; the game shows the one that applies.
import QtQuick
import "../theme"

Pressable {
    id: root
    width: 196
    height: 84

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.interactable ? Theme.action : Theme.disabled
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.margins: parent.radius / 2
            height: 3
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }
    Price { objectName: "coins"; picture: "coin" }
    Price { objectName: "gems"; picture: "gem" }

    component Price: Row {
        property string picture: "coin"
        property string uiKind: "Item"
        anchors.centerIn: parent
        spacing: 8
        Icon {
            source: "../../icons/" + parent.picture + ".svg"
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            objectName: "price"
            property string uiKind: "Item"
            width: Math.min(priceText.implicitWidth, root.width - 72)
            height: 48
            anchors.verticalCenter: parent.verticalCenter
            Label {
                id: priceText
                objectName: "Text"
                anchors.fill: parent
                color: Theme.textOnAction
                font.pixelSize: Theme.sizeBody + 2
                font.weight: Font.Black
            }
        }
    }
}

// More room for saved replays: the slot count, then four offers, each its number of slots
// beside a price button (coins for the three small ones, gems for the big one).
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AddReplaySlotsView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin + 20
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }
        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: 16
            Title {
                textKey: "replaySlotsTitle"
                width: parent.width - Theme.minTarget
                height: 52
                font.pixelSize: Theme.sizeHeading + 2
            }
            Label {
                objectName: "top"
                width: parent.width
                height: 44
                color: Theme.textQuiet
            }
            Offer { objectName: "r0"; icon: "coin" }
            Offer { objectName: "r1"; icon: "coin" }
            Offer { objectName: "r2"; icon: "coin" }
            Offer { objectName: "r3"; icon: "gem" }
        }
    }

    component Offer: Rectangle {
        id: offer
        property string icon: "coin"
        width: parent.width
        height: Theme.rowHeight
        radius: 18
        color: Theme.card
        Label {
            objectName: "Text"
            anchors { left: parent.left; leftMargin: 24; right: buy.left; rightMargin: 12 }
            height: parent.height
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Bold
        }
        Pressable {
            id: buy
            objectName: "Button"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 220
            height: Theme.buttonHeight - 16
            Rectangle {
                objectName: "Image"
                property string uiKind: "Item"
                anchors.fill: parent
                radius: buy.radius
                color: buy.interactable ? Theme.action : Theme.disabled
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon {
                        source: "../../icons/" + offer.icon + ".svg"
                        width: 36
                        height: 36
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        objectName: "Text"
                        width: implicitWidth
                        height: buy.height
                        color: Theme.textOnAction
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.Black
                    }
                }
            }
        }
    }
}

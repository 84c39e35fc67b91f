// The champion pack: its gift over the eight goods it holds, each with its own picture. It is
// sold only in the mobile store, so the card shows the contents and a close button, no price.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "PackView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: Math.min(body.height + 2 * Theme.margin + 12, parent.height - 2 * Theme.margin)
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
            y: Theme.margin + 6
            width: parent.width - 2 * Theme.margin
            spacing: 10

            Icon {
                source: "../../shop/pack/wc_pack.svg"
                width: 132
                height: 132
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                objectName: "title"
                textKey: "wc_pack"
                width: parent.width - 2 * Theme.minTarget
                anchors.horizontalCenter: parent.horizontalCenter
                height: 52
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
            }
            Column {
                objectName: "content"
                width: parent.width
                spacing: 6
                Good { objectName: "row0"; picture: "../../icons/gem.svg" }
                Good { objectName: "row1"; picture: "../../icons/coin.svg" }
                Good { objectName: "row2"; picture: "../../items/expBoost202.svg" }
                Good { objectName: "row3"; picture: "../../shop/shoes/17.svg" }
                Good { objectName: "row4"; picture: "../../shop/shoes/12.svg" }
                Good { objectName: "row5"; picture: "../../shop/shoes/16.svg" }
                Good { objectName: "row6"; picture: "../../icons/noads.svg" }
                Good { objectName: "row7"; picture: "../../icons/energy.svg" }
            }
            Label {
                objectName: "storeTxt"
                textKey: "storeOnly"
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
        }
    }

    // One good of the pack.
    component Good: Rectangle {
        property alias picture: goodIcon.source
        width: parent.width
        height: 64
        radius: 14
        color: Theme.card
        Icon {
            id: goodIcon
            width: 48
            height: 48
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        }
        Label {
            objectName: "Text"
            anchors { left: goodIcon.right; leftMargin: 14; right: parent.right; rightMargin: 14 }
            height: parent.height
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }
}

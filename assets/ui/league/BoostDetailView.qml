// A boost up close: its picture, name and rounds, one line for each thing it adds (salary, goal
// and assist awards, experience, energy), and its price, or only a close button once owned.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "BoostDetailView"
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
        height: body.height + 2 * Theme.margin + 12
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }

        // Leaves without buying, whatever the buttons below offer.
        IconButton {
            objectName: "xBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
            z: 2
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 6
            width: parent.width - 2 * Theme.margin
            spacing: 14

            Rectangle {
                width: 172
                height: 172
                radius: 24
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.card
                Icon {
                    objectName: "iconImg"
                    anchors.fill: parent
                    anchors.margins: 10
                }
            }
            Title {
                objectName: "nameTxt"
                width: parent.width
                height: 52
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
            }
            Label {
                objectName: "statusTxt"
                textKey: "neverExpire"
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }
            Column {
                objectName: "lines"
                width: parent.width
                spacing: 8
                Line { objectName: "salary"; picture: "../../rewards/salary.svg" }
                Line { objectName: "goal"; picture: "../../rewards/goal.svg" }
                Line { objectName: "assist"; picture: "../../rewards/assist.svg" }
                Line { objectName: "exp"; picture: "../../icons/star.svg" }
                Line { objectName: "energy"; picture: "../../icons/energy.svg" }
            }
            Item {
                objectName: "btns"
                width: parent.width
                height: 104
                PriceButton {
                    objectName: "buyBtn"
                    width: 280
                    height: 92
                    anchors.centerIn: parent
                }
                SecondaryButton {
                    objectName: "closeBtn"
                    textKey: "close"
                    width: 280
                    height: 92
                    anchors.centerIn: parent
                }
            }
        }
    }

    // One effect of the boost: its picture and what it adds.
    component Line: Rectangle {
        property alias picture: lineIcon.source
        width: parent.width
        height: 64
        radius: 14
        color: Theme.card
        Icon {
            id: lineIcon
            width: 40
            height: 40
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        }
        Label {
            objectName: "Text"
            anchors { left: lineIcon.right; leftMargin: 14; right: parent.right; rightMargin: 14 }
            height: parent.height
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }
}

// The gate before a screen that needs the server's time: a globe, why the screen waits, and
// one button that tries to reach the time servers again; a close button gives up.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ConnectInternetView"
    anchors.fill: parent
    z: 65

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
            color: Theme.energy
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
            spacing: 24
            Icon {
                source: Qt.resolvedUrl("../../icons/globe.svg")
                color: Theme.energy
                width: 96
                height: 96
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                objectName: "titleTxt"
                textKey: "noInternetTitle"
                width: parent.width - 2 * Theme.minTarget
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                height: 52
                font.pixelSize: Theme.sizeHeading + 2
            }
            Item {
                objectName: "Panel"
                width: parent.width
                height: message.height
                Label {
                    id: message
                    objectName: "Text"
                    textKey: "noInternetHint"
                    width: parent.width
                    height: 3 * (Theme.sizeBody + 10)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeBody
                }
            }
            Row {
                objectName: "btns"
                anchors.horizontalCenter: parent.horizontalCenter
                PrimaryButton {
                    objectName: "Button"
                    textKey: "retry"
                    width: body.width * 0.7
                }
            }
        }
    }
}

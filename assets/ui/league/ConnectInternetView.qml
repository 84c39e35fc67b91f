// The no-internet gate: over the dimmed screen, a card with the crossed-out signal, why the
// screen below needs the network, the state of the last try and the retry button; the close
// button in its corner gives up.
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
        MouseArea {
            anchors.fill: parent
        }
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
            color: Theme.lost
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
            spacing: 18

            Item {
                width: parent.width
                height: 124
                Rectangle {
                    anchors.centerIn: parent
                    width: 120
                    height: 120
                    radius: 60
                    color: Qt.rgba(1, 0.35, 0.37, 0.12)
                    border.width: 4
                    border.color: Theme.lost
                    Icon {
                        source: "../../icons/offline.svg"
                        anchors.centerIn: parent
                        width: 70
                        height: 70
                    }
                }
            }
            Title {
                objectName: "title"
                textKey: "offlineTitle"
                width: parent.width
                height: 52
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 2
            }
            // The message the game changes while it tries.
            Item {
                objectName: "Panel"
                property string uiKind: "Item"
                width: parent.width
                height: message.implicitHeight
                Text {
                    id: message
                    objectName: "Text"
                    property string uiKind: "Text"
                    property string textKey: "offlineWhy"
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Medium
                    lineHeight: 1.15
                }
            }
            Item {
                objectName: "btns"
                property string uiKind: "Item"
                width: parent.width
                height: Theme.buttonHeight + 8
                PrimaryButton {
                    objectName: "Button"
                    textKey: "retry"
                    width: parent.width * 0.72
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                }
            }
        }
    }
}

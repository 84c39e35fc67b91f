// The no-internet gate: a card over the dimmed screen that says the feature needs the network,
// with one button to try again. The back key closes it.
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
        width: Math.min(parent.width - 2 * Theme.margin, 620)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.warning
        }
        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: 24
            Icon {
                source: "../../icons/globe.svg"
                width: 84
                height: 84
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item {
                objectName: "Panel"
                width: parent.width
                height: message.implicitHeight
                Label {
                    id: message
                    objectName: "Text"
                    textKey: "no_internet"
                    width: parent.width
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    fontSizeMode: Text.FixedSize
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeBody + 2
                }
            }
            Item {
                objectName: "btns"
                width: parent.width
                height: Theme.buttonHeight
                PrimaryButton {
                    objectName: "Button"
                    textKey: "retry"
                    width: parent.width * 0.7
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }
    }
}

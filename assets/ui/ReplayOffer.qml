// The offer to watch a scored goal again, over the finished kick scene: a round replay button
// inside a ring that fills while the offer stands, and its caption. The scene stays in view.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ReplayOffer"
    anchors.fill: parent

    Item {
        objectName: "Panel"
        width: 260
        height: 250
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        // Clear of the cheering crowd along the bottom, whose height follows the width.
        anchors.bottomMargin: Math.max(parent.height * 0.12, parent.width * 0.3)

        RadialFill {
            objectName: "loading"
            width: 168
            height: 168
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            color: Theme.action
            thickness: 12
            fillAmount: 0
        }
        IconButton {
            objectName: "replayBtn"
            icon: "replay"
            width: 128
            height: 128
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(parent.width + 120, caption.implicitWidth + 48)
            height: caption.height + 20
            radius: height / 2
            color: Qt.rgba(0.04, 0.09, 0.17, 0.85)
            Label {
                id: caption
                objectName: "caption"
                textKey: "watchReplay"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 330)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Bold
            }
        }
    }
}

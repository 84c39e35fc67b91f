// The viewfinder over a replay while its screenshot is taken: bright corner marks, a thin
// inner line and the game's name on a chip at the foot, all part of the picture.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ScreenShotFrame"
    anchors.fill: parent
    z: 50

    readonly property real inset: Theme.margin
    readonly property real arm: 72

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.inset
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.35)
        radius: 8
    }

    Corner { anchors { left: parent.left; top: parent.top; margins: parent.inset - 6 } }
    Corner { anchors { right: parent.right; top: parent.top; margins: parent.inset - 6 } rotation: 90 }
    Corner { anchors { right: parent.right; bottom: parent.bottom; margins: parent.inset - 6 } rotation: 180 }
    Corner { anchors { left: parent.left; bottom: parent.bottom; margins: parent.inset - 6 } rotation: 270 }

    Rectangle {
        anchors { bottom: parent.bottom; bottomMargin: parent.inset + 28; horizontalCenter: parent.horizontalCenter }
        width: mark.implicitWidth + 56
        height: 60
        radius: 30
        color: Qt.rgba(0.043, 0.106, 0.2, 0.8)
        border.width: 2
        border.color: Theme.action
        Label {
            id: mark
            anchors.centerIn: parent
            text: "BREVANTIS"
            color: Theme.text
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.letterSpacing: 6
        }
    }

    // An L of two bars, drawn for the top left corner and turned for the others.
    component Corner: Item {
        width: 72
        height: 72
        Rectangle { width: parent.width; height: 10; radius: 5; color: Theme.action }
        Rectangle { width: 10; height: parent.height; radius: 5; color: Theme.action }
    }
}

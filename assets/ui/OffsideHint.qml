// The offside notice over the kick scene: a red banner across the screen with the whistle.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "OffsideHint"
    anchors.fill: parent

    Rectangle {
        objectName: "Panel"
        width: parent.width
        height: 120
        anchors.verticalCenter: parent.verticalCenter
        // In the upper half, below the wind dial even on a wide window.
        anchors.verticalCenterOffset: -parent.height * 0.12
        color: Qt.rgba(0.04, 0.09, 0.17, 0.88)
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 6; color: Theme.lost }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 6; color: Theme.lost }
        Row {
            anchors.centerIn: parent
            spacing: 22
            Icon {
                source: "../../icons/whistle.svg"
                width: 60
                height: 60
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "txt"
                textKey: "offside"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 4
            }
        }
        NumberAnimation on opacity { from: 0; to: 1; duration: 180 }
    }
}

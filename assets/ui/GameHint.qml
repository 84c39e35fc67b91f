// A short toast over the middle of the screen. The game colours its text, lifts it and removes
// it; it never takes a tap.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "GameHint"
    anchors.fill: parent

    Rectangle {
        objectName: "Panel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: Math.min(hint.implicitWidth, parent.width - 2 * Theme.margin - 64) + 64
        height: hint.height + 48
        radius: Math.min(height / 2, 44)
        color: Qt.rgba(0.04, 0.09, 0.17, 0.92)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.16)

        Label {
            id: hint
            objectName: "Text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.margin - 64)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.FixedSize
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Bold
        }
    }
}

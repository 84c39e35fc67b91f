// The academy's new best run: a gold banner across the kick scene with the star. It takes no
// taps; the game removes it.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "NewRecordView"
    anchors.fill: parent

    Rectangle {
        objectName: "Panel"
        width: parent.width
        height: 150
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height * 0.22
        color: Qt.rgba(0.04, 0.09, 0.17, 0.88)
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 6; color: Theme.coins }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 6; color: Theme.coins }
        Row {
            anchors.centerIn: parent
            spacing: 22
            Icon {
                source: "../../icons/star.svg"
                width: 72
                height: 72
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "txt"
                textKey: "newRecord"
                width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.margin - 94)
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 3
            }
        }
        NumberAnimation on scale { from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}

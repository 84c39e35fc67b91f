// The scrubbing look laid over a replay while its bar is dragged: a cool tint, dense scan lines
// that roll downward and a brighter band sweeping up, as a tape being wound.
import QtQuick

Item {
    objectName: "ScreenScanLine"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.35, 0.75, 1.0, 0.12)
    }
    Item {
        id: lines
        anchors.fill: parent
        clip: true
        property real roll: 0
        NumberAnimation on roll { from: 0; to: 8; duration: 240; loops: Animation.Infinite }
        Column {
            y: lines.roll - 8
            Repeater {
                model: Math.ceil(lines.height / 8) + 2
                Item {
                    width: lines.width
                    height: 8
                    Rectangle { width: parent.width; height: 3; color: Qt.rgba(0, 0, 0, 0.28) }
                }
            }
        }
    }
    Rectangle {
        id: band
        width: parent.width
        height: parent.height * 0.08
        color: Qt.rgba(1, 1, 1, 0.1)
        NumberAnimation on y {
            from: band.parent.height; to: -band.height; duration: 900; loops: Animation.Infinite
        }
    }
}
